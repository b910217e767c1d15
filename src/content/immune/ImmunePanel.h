#pragma once

namespace vt {
class GameObject;
}

/// The immune cell panel: "Panel/immunecellpanel" under the UI root, a rounded window at the
/// bottom of the screen with its close button "close" and the scroll list
/// "immunecellscrollview/Viewport/Content" that holds the entries. Hidden until a lymph node
/// opens it.
namespace ImmunePanel {

/// Builds the panel under `canvas` ("Panel" is made when missing; a stand-in immune cell
/// panel already there is replaced) and returns "immunecellpanel".
vt::GameObject& build(vt::GameObject& canvas);

}  // namespace ImmunePanel
