// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pakta {

class AccessibilityBridge;
class DataFiles;
class DisplayMetrics;
class MessageBoxes;
class RandomSource;
class SoundPlayer;
class UrlOpener;

// The system services the windows use. main() builds the Qt ones and hands this to the
// board window; tests hand in fakes the same way. The services outlive every window.
struct SystemServices {
    DisplayMetrics& metrics;
    RandomSource& random;
    MessageBoxes& messages;
    SoundPlayer& sound;
    UrlOpener& urls;
    DataFiles& files;
    AccessibilityBridge& accessibility;
};

}  // namespace pakta
