#pragma once
// Gives the menu and the editor their captions from the string table and the About box its
// picture. Referring to their controls loads each of those forms that is not loaded, hidden:
// the menu's load handler runs this again, nested, and that inner run loads the others.
namespace menu {

void LoadCaptions();

}  // namespace menu
