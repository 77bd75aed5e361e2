#pragma once

// The ids of the Windows edition's resources, shared by Vantrel.rc.in and
// the code that loads them.

#define IDI_PADLOCK 1
#define IDC_HAND_MAIN_1 11
#define IDC_HAND_MAIN_2 12
#define IDC_HAND_MAIN_3 13
#define IDC_HAND_ABOUT_1 21
#define IDC_HAND_ABOUT_2 22
#define IDC_HAND_ABOUT_3 23
