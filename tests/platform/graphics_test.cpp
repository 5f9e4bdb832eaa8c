// Graphics memory, the page registers and the graphic charger.
#include "platform/graphics_memory.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "tests/platform/machine_test_host.h"

#include <gtest/gtest.h>

namespace {

class GraphicsMemory : public ::testing::Test {
 protected:
  void SetUp() override { test_host_reset(); }

  // Sets the charger up for colour in read-modify-write mode, as the dot writer does.
  static void charger_on(int colour) {
    port_out(PORT_GRCG_MODE, GRCG_MODE_RMW_ALL);
    for (int p = 0; p < GVRAM_PLANES; ++p) port_out(PORT_GRCG_TILE, colour >> p & 1 ? 0xFF : 0x00);
  }
};

TEST_F(GraphicsMemory, PageRegistersSelectShownAndDrawnPage) {
  port_out(PORT_DRAWING_PAGE, 1);
  EXPECT_EQ(test_host.shows, 0) << "only the display-page register shows a page";
  charger_on(6);
  gvram_write(SEGMENT_PLANE_0, 80 * 7 + 2, 0x80);  // pixel (16, 7)
  EXPECT_EQ(test_pixel(1, 16, 7), 6);
  EXPECT_EQ(test_count(0, 0), SCREEN_W * SCREEN_H) << "the shown page is untouched";
  port_out(PORT_DISPLAY_PAGE, 1);
  EXPECT_EQ(graphics.display_page, 1);
  EXPECT_EQ(test_host.shows, 1);
  port_out(PORT_DISPLAY_PAGE, 0xFE);  // only bit 0 selects the page
  port_out(PORT_DRAWING_PAGE, 0x02);
  EXPECT_EQ(graphics.display_page, 0);
  EXPECT_EQ(graphics.drawing_page, 0);
  EXPECT_EQ(test_host.shows, 2);
}

TEST_F(GraphicsMemory, ChargerReadModifyWriteSetsOnlyMaskedPixels) {
  charger_on(15);
  gvram_write(SEGMENT_PLANE_0, 100, 0xFF);
  charger_on(5);  // planes 0 and 2
  gvram_write(SEGMENT_PLANE_0, 100, 0x3C);
  const int want[8] = {15, 15, 5, 5, 5, 5, 15, 15};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(test_pixel(0, 8 * 100 + i, 0), want[i]) << "pixel " << i;
  EXPECT_EQ(test_count(0, 0), SCREEN_W * SCREEN_H - 8);
}

TEST_F(GraphicsMemory, ChargerModesPlanesAndTileOrder) {
  // Tile write: every enabled plane takes its tile, whatever byte is written.
  port_out(PORT_GRCG_MODE, GRCG_ON | 0x02);  // plane 1 switched off
  const uint8_t tiles[4] = {0xF0, 0xFF, 0x0F, 0x81};
  for (uint8_t t : tiles) port_out(PORT_GRCG_TILE, t);
  gvram_write(SEGMENT_PLANE_0, 5, 0x00);
  EXPECT_EQ(graphics.plane[0][0][5], 0xF0);
  EXPECT_EQ(graphics.plane[0][1][5], 0x00);
  EXPECT_EQ(graphics.plane[0][2][5], 0x0F);
  EXPECT_EQ(graphics.plane[0][3][5], 0x81);
  // A mode write starts the tiles again at plane 0.
  port_out(PORT_GRCG_TILE, 0x11);
  port_out(PORT_GRCG_MODE, GRCG_MODE_RMW_ALL);
  port_out(PORT_GRCG_TILE, 0x22);
  EXPECT_EQ(grcg.tile[0], 0x22);
  EXPECT_EQ(grcg.tile[1], 0xFF);
  // Charger off: the byte goes to the addressed plane as it is.
  port_out(PORT_GRCG_MODE, 0);
  gvram_write(SEGMENT_PLANE_2, 6, 0x5A);
  gvram_write(SEGMENT_PLANE_3, 6, 0xA5);
  EXPECT_EQ(graphics.plane[0][2][6], 0x5A);
  EXPECT_EQ(graphics.plane[0][3][6], 0xA5);
  EXPECT_EQ(graphics.plane[0][0][6], 0x00);
}

TEST_F(GraphicsMemory, WritesOutsideThePageAreIgnored) {
  charger_on(7);
  gvram_write(SEGMENT_PLANE_0, GVRAM_PLANE_BYTES, 0xFF);  // row 400
  gvram_write(SEGMENT_PLANE_0, 0xFFFF, 0xFF);
  gvram_write(0xA000, 0, 0xFF);  // text memory is not graphics memory
  gvram_write(0xC000, 0, 0xFF);
  EXPECT_EQ(test_count(0, 0), SCREEN_W * SCREEN_H);
  gvram_write(SEGMENT_PLANE_0, GVRAM_PLANE_BYTES - 1, 0x01);  // the last pixel still works
  EXPECT_EQ(test_pixel(0, 639, 399), 7);
}

TEST_F(GraphicsMemory, SystemAreaKeepsTheChargerCopy) {
  system_area_write(SYSTEM_AREA_GRCG_MODE, GRCG_MODE_RMW_ALL);
  for (int p = 0; p < GVRAM_PLANES; ++p)
    system_area_write(SYSTEM_AREA_GRCG_MODE + 1 + p, static_cast<uint8_t>(p + 1));
  system_area_write(SYSTEM_AREA_GRCG_MODE + 5, 0x77);  // beyond the copy: ignored
  system_area_write(0, 0x77);
  const uint8_t want[SYSTEM_AREA_GRCG_BYTES] = {GRCG_MODE_RMW_ALL, 1, 2, 3, 4};
  for (int i = 0; i < SYSTEM_AREA_GRCG_BYTES; ++i) EXPECT_EQ(system_area_grcg[i], want[i]) << i;
  EXPECT_EQ(grcg.mode, 0) << "the copy does not drive the charger";
}

}  // namespace
