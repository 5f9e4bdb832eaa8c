// Typed values: an entry typed into one of the host's type-in boxes (platform/typed_entry.h)
// taken into the program state record as a menu's OK takes a picked value.
//
//   ENTRY_DATE_TIME  the command line's date-time text (ui/date_time.h): year and minute of
//                    the year, the year held to -100000..100000; a text without a number is
//                    refused
//   ENTRY_LATITUDE   degrees, an optional sign and decimals, -90..90: latitude, and in the
//                    planisphere modes chart_dec too, as row 8's OK sets them; anything else
//                    is refused. A star chart has no latitude: it is kept for the planispheres
//   ENTRY_LANGUAGE   "en" or "ja": the screens' language (ui/screen_texts.h)
//   ENTRY_NAME       a star's or a body's name: the view goes to it as --centre sends it
//                    (program_find_by_name, program_go_to_found); an unknown one is refused
//
// Called by the main loop's input wait for an entry that waits. Changes nothing but the
// record's fields named above and screen_language; what the loop does next is its result.
#pragma once

#include "platform/typed_entry.h"

enum TypedResult {
  TYPED_REFUSED,  // nothing changed: the loop goes on waiting
  TYPED_APPLIED,  // the record changed: as after OK, the menu closes and the sky is recomputed
  TYPED_REDRAW,   // the language changed: the menu closes and the picture is drawn again
};

TypedResult take_typed_entry(const TypedEntry& entry);
