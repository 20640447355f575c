#include "platform/qt/superficie_desenho.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(RecordingSurface, LogsPrimitivesWithCoordinatesPenAndText) {
  RecordingSurface s(200, 100);
  s.scale(-10, 5, 10, -5);
  s.set_fore_color(rgb(128, 0, 128));
  s.set_draw_width(2);
  s.line(-1.5, 2, 3, -4);
  s.set_draw_style(DrawStyle::DashDot);
  s.line(0, 0, 1, 1, kBlack);
  s.set_current_x(1);
  s.set_current_y(2);
  s.print("R 12");
  s.print_rotated(3, 4, "45,0°", 90);
  ASSERT_EQ(s.log().size(), 4u);
  const Primitive& a = s.log()[0];
  EXPECT_EQ(a.kind, Primitive::Kind::Line);
  EXPECT_EQ(a.x1, -1.5);
  EXPECT_EQ(a.y2, -4);
  EXPECT_EQ(a.color, 8388736);
  EXPECT_EQ(a.width, 2);
  EXPECT_EQ(s.log()[1].style, DrawStyle::DashDot);
  EXPECT_EQ(s.log()[1].color, kBlack);
  EXPECT_EQ(s.log()[2].text, "R 12");
  EXPECT_EQ(s.log()[2].x1, 1);
  EXPECT_EQ(s.log()[3].angle, 90);
  EXPECT_EQ(s.of_kind(Primitive::Kind::Line).size(), 2u);
}
