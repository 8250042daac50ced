#include "standins/catalogue/CatalogueState.h"

namespace ovarin::standin {
namespace {

using nlohmann::json;

json menuItem(int key, const std::string& callback, const std::string& text, const std::string& group,
              bool separator = false)
{
    return {
        {"Key", key},
        {"Callback", callback},
        {"DisplayText", text},
        {"DisplayShortText", text.substr(0, text.find(' '))},
        {"HelpText", "Runs " + text},
        {"SmallIcon", "icons/" + callback + "16.bmp"},
        {"LargeIcon", "icons/" + callback + "32.bmp"},
        {"Parent", group},
        {"Separator", separator},
    };
}

json defaultMenu()
{
    return {
        {"MenuName", "Parts"},
        {"ToolbarName", "Parts tools"},
        {"MenuSmallIcon", "icons/menu16.bmp"},
        {"MenuLargeIcon", "icons/menu32.bmp"},
        {"ToolbarSmallIcon", "icons/toolbar16.bmp"},
        {"ToolbarLargeIcon", "icons/toolbar32.bmp"},
        {"items",
         {
             menuItem(101, "GaldrixMgr2d", "Insert 2D part", ""),
             menuItem(102, "GaldrixMgr3d", "Insert 3D part", ""),
             menuItem(103, "InsertAgain", "Repeat insertion", "Edit"),
             menuItem(104, "InsertNewView", "Add view", "Edit"),
             menuItem(105, "Replace", "Replace part", "Edit"),
             menuItem(106, "LoadTR2", "Load file", "", true),
             menuItem(107, "CallPartCheckin", "Export block", ""),
         }},
    };
}

json defaultTexts()
{
    return {
        {"Msg_PartConn_003", "points"},
        {"Msg_PartConn_004", "Pick two %1."},
        {"Msg_PartConn_005", "Pick %1 %2 for %3 distances."},
        {"Msg_PartConn_006", "Pick %1 to %2 %3 for %4 to %5 distances."},
        {"Msg_PartConn_007", "Too few points."},
        {"Msg_selection_001", "Nothing selected."},
    };
}

} // namespace

json defaultCatalogueSettings()
{
    return {
        {"options", json::object()},
        {"texts", defaultTexts()},
        {"menu", defaultMenu()},
        {"chosenFile", ""},
        {"creationOptions", json::object()},
        {"attributes", json::object()},
        {"running", true},
        {"signalsAtStart", true},
        {"missing", json::array()},
        {"answers", json::object()},
    };
}

} // namespace ovarin::standin
