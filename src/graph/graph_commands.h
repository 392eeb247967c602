#pragma once

namespace sonara4 {

// Commands of the graph context menu and of the Points bar (their numbers are the ones the
// menus carry, so that a command reaching a window can be handed along the window chain).
enum GraphCommand : int {
    ID_GRAPH_POINTMARKS = 4097,
    ID_GRAPH_TRACEMOUSE = 4099,
    ID_GRAPH_GRID = 4100,
    ID_GRAPH_ZOOMTOOL = 4101,
    ID_GRAPH_ZOOMIN = 4102,
    ID_GRAPH_ZOOMOUT = 4103,
    ID_GRAPH_FITWIDTH = 4104,
    ID_GRAPH_FITHEIGHT = 4105,
    ID_GRAPH_FITPAGE = 4106,
    ID_GRAPH_POINTSBAR = 4107,
    ID_GRAPH_PROPERTIES = 4108,
};

}  // namespace sonara4
