#pragma once

namespace pakta {

// Registers the bundled dialog font and makes it the application's standard font.
// Call once, after the QApplication exists.
void InstallDialogFont();

}  // namespace pakta
