// The application icon, compiled into the program as MAINICON.
#include <XpmResource.hpp>

#include "MAINICON.xpm"

namespace {

const TXpmResource mainIcon("MAINICON", MAINICON_xpm);

}
