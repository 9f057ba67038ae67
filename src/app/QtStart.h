#pragma once

// What Qt must be told before the application object exists: the program
// and the start-up benchmark both call it, so the benchmark starts as the
// program does.
void setQtStartOptions();
