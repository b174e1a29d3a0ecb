#pragma once
// The status lists whose values spread over two bytes, the baud-rate list, and the item texts
// of the status and baud lists.

#include <array>

#include "table/table.h"
#include "table/translatable.h"

namespace ktx37 {

// Items in list order: the position in the list is the value that the fields below read and write.
inline constexpr std::array<const char*, 5> kOrcItems = {
    KTX37_TRANSLATABLE("Field", "Disable"), KTX37_TRANSLATABLE("Field", "60 sec"),
    KTX37_TRANSLATABLE("Field", "120 sec"), KTX37_TRANSLATABLE("Field", "5 min"),
    KTX37_TRANSLATABLE("Field", "10 min")};
inline constexpr std::array<const char*, 5> kSlcItems = {
    KTX37_TRANSLATABLE("Field", "Disable"), KTX37_TRANSLATABLE("Field", "30 sec"),
    KTX37_TRANSLATABLE("Field", "60 sec"), KTX37_TRANSLATABLE("Field", "120 sec"),
    KTX37_TRANSLATABLE("Field", "240 sec")};
inline constexpr std::array<const char*, 3> kBaudItems = {KTX37_TRANSLATABLE("Field", "2400 bps"),
                                                          KTX37_TRANSLATABLE("Field", " 512 bps"),
                                                          KTX37_TRANSLATABLE("Field", "1200 bps")};
// The bound lists "Low Battery Alter Gap" (byte 0x24 bits 2-3) and "Pager Signal Polarity"
// (byte 0x1E bit 7).
inline constexpr std::array<const char*, 4> kLowBatteryItems = {
    KTX37_TRANSLATABLE("Field", "Disable"), KTX37_TRANSLATABLE("Field", "120 sec"),
    KTX37_TRANSLATABLE("Field", "10 min"), KTX37_TRANSLATABLE("Field", "60 min")};
inline constexpr std::array<const char*, 2> kPolarityItems = {KTX37_TRANSLATABLE("Field", "Normal"),
                                                              KTX37_TRANSLATABLE("Field", "Invert")};

// "Out of Range": 0 = Disable (byte 0x20 bit 0 clear), k >= 1: bit 0 set, byte 0x24 bits 4-5 = k - 1.
int read_orc(const Table& tbl);
void write_orc(Table& tbl, int position);

// "Sequential Lock Gap": 0 = Disable (byte 0x20 bit 1 clear), k >= 1: bit 1 set, byte 0x24 bits 0-1 = k - 1.
int read_slc(const Table& tbl);
void write_slc(Table& tbl, int position);

// "POCSAG Signal Baud Rate": byte 0x1F bits 4-5 = position + 1. Code 0 gives position -1 (no item).
int read_baud(const Table& tbl);
void write_baud(Table& tbl, int position);

// Bits per second for a baud position, 0 for none.
int baud_rate(int position);

}  // namespace ktx37
