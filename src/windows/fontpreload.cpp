#include "windows/fontpreload.h"

#include <system_error>

#ifdef SOLVIKA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontConfigurationPreload::FontConfigurationPreload()
{
#ifdef SOLVIKA_FONTCONFIG
    try {
        // The font configuration is read once per process; Qt's own call
        // later finds it read and returns at once.
        m_reader = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No second thread: Qt reads the configuration when it needs it.
    }
#endif
}

FontConfigurationPreload::~FontConfigurationPreload()
{
    wait();
}

void FontConfigurationPreload::wait()
{
    if (m_reader.joinable())
        m_reader.join();
}
