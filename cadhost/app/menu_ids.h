// Command ids of the host program's menu. They are fixed so that a test driver
// can post WM_COMMAND with them (another process cannot read the menu itself).
#pragma once

namespace cadhost::app {

enum MenuId : unsigned short {
    kMenuExportSvg = 101,
    kMenuExportDxf = 102,
    kMenuExit = 103,
    kMenuZoomExtents = 201,
    kMenuTextWindow = 202,
};

}  // namespace cadhost::app
