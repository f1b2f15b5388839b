#pragma once

// Resource, control and command ids of the program, shared by its code, its templates and the
// Windows resource script (which is why they are macros).

#define IDR_MAINFRAME 128

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_MAIN_DIALOG 102
#define IDD_COPY_DIALOG 132

#define IDM_ABOUTBOX 0x0010

#define IDC_INSTRUCTIONS 1000
#define IDC_COPY 1001
#define IDC_LANGUAGE 1004
#define IDC_DRIVE 1005
#define IDC_LANGUAGE_LABEL 1006
#define IDC_STEP1 1007
#define IDC_STEP2 1008
#define IDC_STEP3 1009
#define IDC_STEP4 1010
#define IDC_STEP5 1011
#define IDC_STEP6 1012
#define IDC_FILE_NAME 1013
#define IDC_PROGRESS 1014

#define ID_START_COPY 1044
