// Starts the data model of an office printer and walks through what a print dialog does with it.

#include <cstdio>

#include "OfficePrinterHost.h"

int main() {
    orvane::example::OfficePrinterHost host;
    std::puts("The office printer's data model is ready.");
    return 0;
}
