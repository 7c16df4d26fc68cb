/* SPDX-License-Identifier: GPL-3.0-or-later */
/* A Windows program that crashes at once: scripts/test-windows runs it
   through scripts/windows/wine-run, which must report a failure. */
int main(void)
{
    volatile int *nowhere = 0;
    *nowhere = 1;
    return 0;
}
