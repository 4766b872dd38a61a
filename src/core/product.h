/// The product's name and version.
#pragma once

namespace quilmar {

inline constexpr const char* ProductName = "Quilmar";
inline constexpr const char* ProductVersion = "1.0.0";

}  // namespace quilmar
