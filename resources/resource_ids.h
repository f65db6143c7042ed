#pragma once
// Resource ids shared by the resource script and the code.
#define IDI_PROGRAM 1
// The About box's picture.
#define IDI_ABOUT 101
// The popup menu's pictures.
#define IDI_MENU_CLOCK 201
#define IDI_MENU_OPTIONS 202
#define IDI_MENU_ABOUT 203
#define IDI_MENU_EXIT 204
