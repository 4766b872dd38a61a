/// The look and the keyboard manners that all of the program's windows share.
#pragma once

namespace quilmar {

/// Gives the running QApplication the product's style, colours and default font, and keeps an
/// access key that no control shows from typing its letter.
void ApplyProductStyle();

}  // namespace quilmar
