#include "platform/instance_lock.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <functional>
#include <string>

namespace quilmar {

// The lock is a name in the kernel's abstract socket namespace, which a leading NUL selects.
InstanceLock::InstanceLock(const Path& programFolder)
    : socket_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const std::size_t folder = std::hash<std::string>()(FileIdentity(programFolder));
  const std::string name = "quilmar-" + std::to_string(getuid()) + "-" + std::to_string(folder);
  sockaddr_un address{.sun_family = AF_UNIX};
  name.copy(&address.sun_path[1], sizeof address.sun_path - 1);
  first_ = bind(socket_.Number(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ||
           errno != EADDRINUSE;
}

}  // namespace quilmar
