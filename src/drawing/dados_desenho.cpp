#include "drawing/dados_desenho.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/qt/limite_texto.h"
#include "platform/qt/ajuda.h"
#include "platform/qt/interacao.h"
#include "platform/qt/textos.h"
#include "model/projeto.h"
#include "platform/database.h"

namespace {

int px(int twips) { return twips / 15; }

QLabel* rotulo(const QString& t, QWidget* pai, int x, int y, bool direita = false, bool negrito = false) {
  auto* l = new QLabel(t, pai);
  l->adjustSize();
  if (direita) {
    // Right-aligned labels end where their design width ended: at the box after them.
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (negrito) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->adjustSize();
  }
  l->move(px(x), px(y));
  return l;
}

QLineEdit* caixa(QWidget* pai, int x, int y, int w, const char* coluna) {
  auto* e = new QLineEdit(pai);
  e->setGeometry(px(x), px(y), px(w), px(285));
  // A box takes no more than its column holds, so that a row can always be stored.
  limita_caracteres(e, largura_coluna_dados_impressao(coluna));
  return e;
}

QDateEdit* seletor_data(QWidget* pai, int x, int y) {
  auto* d = new QDateEdit(QDate::currentDate(), pai);
  d->setGeometry(px(x), px(y), px(1935), px(255 + 45));
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  d->setCalendarPopup(true);
  return d;
}

// Right-aligned captions before their boxes, one group: the captions take the width of the widest
// and end 6 pixels before the boxes, which move right where needed (never left of their design
// place) and keep their right ends.
void alinha_rotulos(std::initializer_list<std::pair<QLabel*, QLineEdit*>> linhas) {
  constexpr int kMargem = 8, kVao = 6;
  int largura = 0, x_caixa = 0;
  for (const auto& [rotulo, caixa] : linhas) {
    largura = std::max(largura, rotulo->sizeHint().width());
    x_caixa = std::max(x_caixa, caixa->x());
  }
  x_caixa = std::max(x_caixa, kMargem + largura + kVao);
  for (const auto& [rotulo, caixa] : linhas) {
    const int direita = caixa->geometry().right();
    caixa->setGeometry(x_caixa, caixa->y(), direita - x_caixa + 1, caixa->height());
    rotulo->setGeometry(x_caixa - kVao - largura, rotulo->y(), largura, std::max(rotulo->height(), caixa->height()));
    rotulo->move(rotulo->x(), caixa->y() + (caixa->height() - rotulo->height()) / 2);
  }
}

}  // namespace

std::string dados_desenho::texto_data(const QDate& d) { return ss(d.toString(QStringLiteral("dd/MM/yyyy"))); }

dados_desenho::dados_desenho(Projeto& prj, RelatoGravacao& relato, InteracaoUsuario& interacao, QWidget* pai)
    : QDialog(pai), prj_(prj), relato_(relato), interacao_(interacao) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(px(5475), px(4980));
  setWindowTitle(tx(722));
  define_pagina_ajuda(this, pagina_ajuda::impressos);
  auto* r_empresa = rotulo(tx(723), this, 240, 120, true);
  txt_empresa = caixa(this, 1080, 120, 4215, "empresa");
  auto* quadro_equipe = new QGroupBox(tx(724), this);  // Frame1
  quadro_equipe->setObjectName(QStringLiteral("quadro_equipe"));
  quadro_equipe->setGeometry(px(120), px(600), px(5175), px(1935));
  rotulo(tx(729), quadro_equipe, 1080, 360, false, true);
  rotulo(tx(728), quadro_equipe, 3720, 360, false, true);
  auto* r_desenho = rotulo(tx(725), quadro_equipe, 240, 600, true);
  txt_desenho = caixa(quadro_equipe, 960, 600, 1455, "desenho");
  txt_data_desenho = seletor_data(quadro_equipe, 3120, 600);
  auto* r_visto = rotulo(tx(726), quadro_equipe, 480, 960, true);
  txt_visto = caixa(quadro_equipe, 960, 960, 1455, "visto");
  txt_data_visto = seletor_data(quadro_equipe, 3120, 960);
  auto* r_aprovacao = rotulo(tx(727), quadro_equipe, 120, 1320, true);
  txt_aprovacao = caixa(quadro_equipe, 960, 1320, 1455, "aprovacao");
  txt_data_aprovacao = seletor_data(quadro_equipe, 3120, 1320);
  auto* quadro_arquivo = new QGroupBox(tx(730), this);  // Frame2
  quadro_arquivo->setObjectName(QStringLiteral("quadro_arquivo"));
  quadro_arquivo->setGeometry(px(120), px(2760), px(5175), px(1455));
  auto* r_numero = rotulo(tx(731), quadro_arquivo, 240, 360, true);
  txt_numero_desenho = caixa(quadro_arquivo, 1800, 360, 2535, "numero_desenho");
  auto* r_vinculado = rotulo(tx(732), quadro_arquivo, 840, 720, true);
  txt_vinculado = caixa(quadro_arquivo, 1800, 720, 2535, "vinculado");
  auto* r_revisao = rotulo(tx(733), quadro_arquivo, 1080, 1080, true);
  txt_revisao = caixa(quadro_arquivo, 1800, 1080, 2535, "revisao");
  // Each caption ends just before its box: where a caption is wider than the design left for it,
  // the boxes of its group move right (keeping their right ends) so that it is shown whole.
  alinha_rotulos({{r_empresa, txt_empresa}});
  alinha_rotulos({{r_desenho, txt_desenho}, {r_visto, txt_visto}, {r_aprovacao, txt_aprovacao}});
  alinha_rotulos({{r_numero, txt_numero_desenho}, {r_vinculado, txt_vinculado}, {r_revisao, txt_revisao}});
  auto* ok_btn = new QPushButton(QStringLiteral("OK"), this);
  ok_btn->setGeometry(px(360), px(4440), px(1215), px(375));
  auto* cancel_btn = new QPushButton(tx(27), this);
  cancel_btn->setGeometry(px(1920), px(4440), px(1335), px(375));
  auto* help_btn = new QPushButton(tx(734), this);
  help_btn->setGeometry(px(3600), px(4440), px(1335), px(375));
  connect(ok_btn, &QPushButton::clicked, this, &dados_desenho::ok_btn_Click);
  connect(cancel_btn, &QPushButton::clicked, this, &QDialog::reject);
  help_btn->setObjectName(QStringLiteral("botao_ajuda"));
  connect(help_btn, &QPushButton::clicked, this, [this] {
    if (!abre_ajuda_da_janela(this))
      interacao_.mensagem(this, QStringLiteral("A ajuda não pode ser aberta desta janela: abra o arquivo %1 num navegador.")
                                    .arg(caminho_pagina_ajuda(QString::fromLatin1(pagina_ajuda::impressos))),
                          {}, InteracaoUsuario::Icone::Aviso);
  });
  // The revision belongs to a drawing number: without one it is emptied and cannot be typed.
  connect(txt_numero_desenho, &QLineEdit::textChanged, this, [this](const QString& t) {
    txt_revisao->setEnabled(!t.isEmpty());
    if (t.isEmpty()) txt_revisao->clear();
  });
  carrega_dados_impressao();
}

bool dados_desenho::data_mudada(const QDateEdit* e) const {
  const QDateEdit* datas[] = {txt_data_desenho, txt_data_visto, txt_data_aprovacao};
  for (int i = 0; i < 3; ++i)
    if (datas[i] == e) return e->date() != datas_ao_abrir_[i];
  return false;
}

bool dados_desenho::editado() const {
  // A date counts as an edit when it is not the date the window showed at opening: stepped away and
  // back, or walked through by Tab, it is none.
  for (const QDateEdit* e : {txt_data_desenho, txt_data_visto, txt_data_aprovacao})
    if (data_mudada(e)) return true;
  for (const QLineEdit* e :
       {txt_empresa, txt_desenho, txt_visto, txt_aprovacao, txt_numero_desenho, txt_vinculado, txt_revisao})
    if (e->isModified()) return true;
  return false;
}

void dados_desenho::carrega_dados_impressao() {
  const DadosDesenho d = le_dados_desenho(prj_, prj_.passe_atual);
  txt_empresa->setText(qs(d.empresa));
  txt_desenho->setText(qs(d.desenho));
  txt_visto->setText(qs(d.visto));
  txt_aprovacao->setText(qs(d.aprovacao));
  txt_numero_desenho->setText(qs(d.numero_desenho));
  txt_vinculado->setText(qs(d.vinculado));
  txt_revisao->setText(qs(d.revisao));
  auto data_lida = [](QDateEdit* e, const std::string& t) {
    if (!le_como_data(t)) return;
    QDate q = QDate::fromString(qs(t), QStringLiteral("d/M/yyyy"));
    if (!q.isValid()) q = QDate::fromString(qs(t), QStringLiteral("d/M/yy")).addYears(100);
    if (q.isValid()) e->setDate(q);
  };
  data_lida(txt_data_desenho, d.data_desenho);
  data_lida(txt_data_visto, d.data_visto);
  data_lida(txt_data_aprovacao, d.aprovacao_data);
  aberto_ = d;
  datas_ao_abrir_ = {txt_data_desenho->date(), txt_data_visto->date(), txt_data_aprovacao->date()};
}

void dados_desenho::ok_btn_Click() {
  // An untouched dialog writes nothing: not even the dates it showed for a pass that has none.
  if (!editado()) {
    nao_gravado_ = false;
    return accept();
  }
  DadosDesenho d;
  d.empresa = ss(txt_empresa->text());
  d.desenho = ss(txt_desenho->text());
  d.visto = ss(txt_visto->text());
  d.aprovacao = ss(txt_aprovacao->text());
  // A date box writes only a date the user changed; the others keep what the pass had (none
  // included), not the date the box showed for it.
  const auto data = [this](const QDateEdit* e, const std::string& antes) {
    return data_mudada(e) ? texto_data(e->date()) : antes;
  };
  d.aprovacao_data = data(txt_data_aprovacao, aberto_.aprovacao_data);
  d.data_visto = data(txt_data_visto, aberto_.data_visto);
  d.data_desenho = data(txt_data_desenho, aberto_.data_desenho);
  d.numero_desenho = ss(txt_numero_desenho->text());
  d.vinculado = ss(txt_vinculado->text());
  d.revisao = ss(txt_revisao->text());
  switch (grava_dados_desenho(prj_, relato_, d)) {
    case GravacaoDesenho::Gravado: gravados_ = d; break;
    case GravacaoDesenho::SemChave: break;
    // Said by the main window; the pass keeps its previous row and the dialog what was typed.
    case GravacaoDesenho::Falhou: nao_gravado_ = true; return;
  }
  nao_gravado_ = false;
  accept();
}

void dados_desenho::done(int resultado) {
  if (resultado != QDialog::Accepted && nao_gravado_) {
    if (!descarta_texto_nao_gravado(interacao_, this)) return;
    nao_gravado_ = false;
  }
  QDialog::done(resultado);
}
