// Identifiers shared by the resource script and the window code. Plain #defines only: the
// resource compiler reads this file too.
#pragma once

#define IDI_FLIPWRIGHT 1

// The main window's controls that run no command. The commands' menu items and buttons are
// numbered from 1001 by their rows in app/commands.h (CommandId in main_window.h), below
// these and apart from IDOK and IDCANCEL, which the dialog keys send.
#define IDC_SPEEDPANEL 2001
#define IDC_STATUSBAR 2005
#define IDC_RIDETYPEEDIT 2006
#define IDC_NUMTRACKELEMENTSEDIT 2007

// Controls of the about box; its OK button is IDOK.
#define IDC_PANEL1 3001
#define IDC_PROGRAMICON 3002
#define IDC_PRODUCTNAME 3003
#define IDC_VERSION 3004
#define IDC_COPYRIGHT 3005
#define IDC_AUTHOR 3006
#define IDC_MEMO1 3007

// The Design dialog; its Close button is IDOK.
#define IDC_ASOPENEDHEADING 4001
#define IDC_NOWHEADING 4002
#define IDC_ASOPENEDPLAN 4003
#define IDC_NOWPLAN 4004
#define IDC_ASOPENEDLIST 4005
#define IDC_NOWLIST 4006
