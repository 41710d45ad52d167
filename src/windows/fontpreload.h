#pragma once

#include <thread>

// Reading the system's font configuration (its rules and the list of the
// installed fonts) is the largest single piece of a start, and a window
// cannot measure a line of text before it is read. Made before the
// QApplication, this reads it on a second thread while the application
// connects to the display, which is mostly waiting for the display's
// answers. wait() returns once it is read and must come before the first
// font is asked for (the fonts would otherwise read it a second time); the
// destructor waits too. A program built without the font configuration
// library reads it where Qt first needs it, as before.
class FontConfigurationPreload
{
public:
    FontConfigurationPreload();
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload &) = delete;
    FontConfigurationPreload &operator=(const FontConfigurationPreload &) = delete;

    void wait();

private:
    std::thread m_reader;
};
