/// The real message, question and input boxes, and the file dialogs.
#pragma once

#include <optional>
#include <utility>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/prompts.h"

namespace quilmar {

/// Each box belongs to the window that the user is working in, unless the prompts were made for
/// one window, and shows its text as it stands.
class QtPrompts : public Prompts {
 public:
  /// `title` is that of the message and question boxes. With an `owner`, the boxes belong to it
  /// while it is shown, whichever window is active.
  explicit QtPrompts(const std::string& title, QWidget* owner = nullptr);

  void Message(const std::string& text) override;
  bool Confirm(const std::string& question) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& initial) override;
  std::vector<Path> ShowOpenDialog(const OpenRequest& request) override;
  std::optional<Path> ShowSaveDialog(const OpenRequest& request) override;

  /// The same boxes, belonging to `owner`.
  QtPrompts InFrontOf(QWidget& owner) const { return QtPrompts(title_, &owner); }

 private:
  QtPrompts(QString title, QWidget* owner) : title_(std::move(title)), owner_(owner) {}

  QWidget* Owner() const;

  QString title_;
  QPointer<QWidget> owner_;
};

/// The boxes that one window raises. They stand in front of it, even when another window has
/// become active meanwhile, as one may while the window prints. Other prompts than the real ones,
/// such as a test's, are asked as they are.
class WindowPrompts : public Prompts {
 public:
  WindowPrompts(Prompts& user, QWidget& window);
  WindowPrompts(const WindowPrompts&) = delete;
  WindowPrompts& operator=(const WindowPrompts&) = delete;

  void Message(const std::string& text) override { user_->Message(text); }
  bool Confirm(const std::string& question) override { return user_->Confirm(question); }
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& initial) override {
    return user_->Input(prompt, title, initial);
  }
  std::vector<Path> ShowOpenDialog(const OpenRequest& request) override {
    return user_->ShowOpenDialog(request);
  }
  std::optional<Path> ShowSaveDialog(const OpenRequest& request) override {
    return user_->ShowSaveDialog(request);
  }

 private:
  std::optional<QtPrompts> own_;
  Prompts* user_;
};

}  // namespace quilmar
