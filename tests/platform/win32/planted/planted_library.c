/* A library under a name no system folder holds, beside the test program: what a planted one is. */
__declspec(dllexport) int planted(void) { return 1; }
