// Identifiers shared by the resource script and the window code. Plain #defines only: the
// resource compiler reads this file too.
#pragma once

#define IDI_FLIPWRIGHT 1

// Menu items, numbered apart from IDOK and IDCANCEL, which the dialog keys send.
#define IDM_OPENITEM 1001
#define IDM_SAVEITEM 1002
#define IDM_EXITITEM 1003
#define IDM_ABOUT1 1004
#define IDM_DESIGNITEM 1005
#define IDM_REVERSEITEM 1006

// Controls of the main window.
#define IDC_SPEEDPANEL 2001
#define IDC_OPENBTN 2002
#define IDC_SAVEBTN 2003
#define IDC_EXITBTN 2004
#define IDC_STATUSBAR 2005
#define IDC_RIDETYPEEDIT 2006
#define IDC_NUMTRACKELEMENTSEDIT 2007
#define IDC_MIRRORBUTTON 2008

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
