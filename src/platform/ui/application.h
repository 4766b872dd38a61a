/// The look that all of the program's windows share.
#pragma once

namespace quilmar {

/// Gives the running QApplication the product's style, colours and default font.
void ApplyProductStyle();

}  // namespace quilmar
