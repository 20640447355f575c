/*
 * Checks what the recording surface keeps of each drawing call, and that wrapped printing on top
 * of it loses no word. The tests set the drawing state, draw, and then read the logged primitives
 * back, by index in call order or filtered by kind.
 */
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
  // 128 + 128 * 65536 = 8388736: the call gave no colour, so the fore colour applies, while the
  // second line's explicit kBlack wins over it.
  EXPECT_EQ(a.color, 8388736);
  EXPECT_EQ(a.width, 2);
  EXPECT_EQ(s.log()[1].style, DrawStyle::DashDot);
  EXPECT_EQ(s.log()[1].color, kBlack);
  EXPECT_EQ(s.log()[2].text, "R 12");
  EXPECT_EQ(s.log()[2].x1, 1);
  EXPECT_EQ(s.log()[3].angle, 90);
  EXPECT_EQ(s.of_kind(Primitive::Kind::Line).size(), 2u);
}

TEST(RecordingSurface, AWrappedPrintKeepsEveryWordInsideTheWidth) {
  RecordingSurface s(300, 200);
  s.set_scale_mode(ScaleMode::Twip);
  const std::string longo =
      "Gaiola M4/ Passe 7/ Passe não calculado: a barra não é reduzida: altura do canal 133,14 não menor que a "
      "altura 131,13 da barra (gaiola M4)";
  struct Caso {
    std::string texto;
    double x;
    bool varias_linhas;
  } casos[] = {{longo, 0, true}, {longo, 600, true}, {"Passe 7", 0, false},
               {"Palavra_unica_mais_larga_que_a_figura_inteira_sem_espaco_nenhum_para_quebrar", 0, false}};
  // The log is emptied for each case, so the primitives read back belong to this text alone. The
  // width is checked just for texts that were split: a single word wider than the figure has no
  // blank to break at and stays one primitive.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    s.clear_log();
    s.set_current_x(c.x);
    s.set_current_y(300);
    print_wrapped(s, c.texto);
    const auto textos = s.of_kind(Primitive::Kind::Text);
    ASSERT_FALSE(textos.empty());
    EXPECT_EQ(textos.size() > 1, c.varias_linhas);
    std::string junto;
    double y = -1;
    for (const Primitive& t : textos) {
      junto += (junto.empty() ? "" : " ") + t.text;
      EXPECT_EQ(t.x1, c.x);
      EXPECT_GT(t.y1, y);
      y = t.y1;
      if (textos.size() > 1) EXPECT_LE(c.x + s.text_width(t.text), s.scale_left() + s.scale_width()) << t.text;
    }
    // Joining the pieces with one blank must restore the text, so a break may swallow the blank it
    // falls on and nothing else.
    EXPECT_EQ(junto, c.texto);
  }
}
