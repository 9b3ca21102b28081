// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <string>

namespace pakta::fuzz {

// One temporary folder for the whole run: inputs that the program reads as files go there.
const QTemporaryDir& ScratchDir();
// Writes an input to a file under the scratch folder (making folders on the way); its path.
QString WriteScratchFile(const QString& relativePath, const std::uint8_t* data, std::size_t size);
// Throws BrokenPromise with the promise's words when the condition does not hold.
void Require(bool condition, const std::string& promise);

}  // namespace pakta::fuzz
