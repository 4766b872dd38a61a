/*
 * Makes writes beyond the file size limit fail instead of ending the process.
 */
#include "platform/process.h"

#include <csignal>

namespace quilmar {

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace quilmar
