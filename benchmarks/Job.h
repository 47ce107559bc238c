// An office job with many special pages, built as a dialog builds it, and counted and written as a driver does.

#pragma once

#include <cstdint>
#include <string>

#include "OfficePrinterHost.h"

namespace orvane::bench {

/// What a job holds beyond its plain settings: covers, pages on other paper and inserted sheets. Exceptions take every
/// other page from the first and alternate between blue and yellow paper: each page stays a range of its own, and the
/// pages of one paper share one exception. Each insert is blue and follows an odd page.
struct SpecialPagesOfAJob {
    bool covers = true;
    std::int32_t exceptions = 0;
    std::int32_t inserts = 0;
};

/// Gives the host's current settings the special pages, through the services that a dialog uses.
void AddSpecialPages(example::OfficePrinterHost& host, const SpecialPagesOfAJob& job);

/// The dialog's rows of covers, exceptions and inserts, counted by kind: "covers 2, exceptions 40, inserts 20".
std::string CountSpecialPages(example::OfficePrinterHost& host);
std::string CountSpecialPages(const SpecialPagesOfAJob& job);

/// The job ticket of the host's current settings, as a driver writes it to go with a job: without layout.
std::string ExportTicket(example::OfficePrinterHost& host);

}  // namespace orvane::bench
