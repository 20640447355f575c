#include "app/preferencias.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QLineEdit>

#include <filesystem>
#include <memory>
#include <string>

#include "janela_principal_teste.h"
#include "platform/ini.h"
#include "support/outro_programa.h"
#include "support/pasta_programa.h"

namespace fs = std::filesystem;

// OK with a TOV.ini that cannot be written (tried as an ordinary user: the superuser writes
// anything) says that the preferences were not stored and why, and leaves the window open with the
// values chosen, none of them applied; the file is left as it was.
TEST(Preferencias, OkComTovIniQueNaoPodeSerGravadoDizQueNaoGravouEMantemOsValoresNaJanela) {
  PastaPrograma programa;
  escreve_arquivo(programa.ini(), "[Preferencias]\namostra=6\n");
  PastaTemporaria resultado;
  fs::permissions(resultado.caminho(), fs::perms::all);
  const std::string mensagem = resultado.arquivo("mensagem.txt");
  fs::permissions(programa.ini(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(programa.caminho(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const std::string antes = conteudo_arquivo(programa.ini());
  ProgramaEmOutroProcesso usuario_comum(
      [&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
        InteracaoTeste usuario;
        int esquema = 6;
        int redesenhos = 0;
        preferencias janela(usuario, esquema, [&] { ++redesenhos; });
        janela.cmb_amostra->setCurrentIndex(2);
        janela.cmb_preferencias->setCurrentIndex(1);
        janela.cmb_folha->setCurrentIndex(1);
        janela.txt_pastapadrao->setText(QString::fromStdString(resultado.caminho()));
        janela.botao_ok_Click();
        escreve_arquivo(mensagem, usuario.mensagens.empty() ? "" : usuario.mensagens[0].texto.toStdString());
        return usuario.mensagens.size() == 1 && janela.result() != QDialog::Accepted &&
               janela.cmb_amostra->currentIndex() == 2 && janela.cmb_preferencias->currentIndex() == 1 &&
               janela.cmb_folha->currentIndex() == 1 && janela.txt_pastapadrao->text().toStdString() == resultado.caminho() &&
               esquema == 6 && redesenhos == 0;
      },
      [] { return true; });
  EXPECT_TRUE(usuario_comum.pronto());
  EXPECT_TRUE(usuario_comum.continua());
  EXPECT_EQ(usuario_comum.termina(), 0);
  fs::permissions(programa.caminho(), fs::perms::owner_all);
  EXPECT_EQ(conteudo_arquivo(mensagem),
            "As preferências não foram gravadas: o arquivo \"" + programa.ini() +
                "\" ou a sua pasta não pode ser gravado (somente leitura ou sem permissão). Os valores escolhidos "
                "continuam na janela: clique em OK de novo depois de corrigir isso, ou em Cancelar para desistir "
                "deles.");
  EXPECT_EQ(conteudo_arquivo(programa.ini()), antes);
}

// A default folder that does not exist is not taken: OK says so and keeps the window open, TOV.ini
// untouched; an existing folder or an empty box (the program folder) is stored.
TEST(Preferencias, PastaPadraoQueNaoExisteERecusada) {
  PastaPrograma programa;
  PastaTemporaria pasta;
  escreve_arquivo(programa.ini(), "[Preferencias]\namostra=6\n");
  const std::string antes = conteudo_arquivo(programa.ini());
  struct Caso {
    std::string pasta;
    bool aceita;
  } casos[] = {{pasta.arquivo("nao_existe"), false}, {pasta.arquivo("nao_existe") + "/sub", false},
               {pasta.caminho(), true}, {"", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pasta);
    InteracaoTeste usuario;
    int esquema = 6;
    preferencias janela(usuario, esquema, {});
    janela.txt_pastapadrao->setText(QString::fromStdString(c.pasta));
    janela.botao_ok_Click();
    EXPECT_EQ(janela.result() == QDialog::Accepted, c.aceita);
    ASSERT_EQ(usuario.mensagens.size(), c.aceita ? 0u : 1u);
    if (c.aceita) {
      EXPECT_EQ(platform::ini_read("Preferencias", "pastapadrao", "", programa.ini()), c.pasta);
      continue;
    }
    EXPECT_NE(usuario.mensagens[0].texto.indexOf(QString::fromStdString(c.pasta)), -1);
    EXPECT_EQ(janela.txt_pastapadrao->text().toStdString(), c.pasta);
    EXPECT_EQ(conteudo_arquivo(programa.ini()), antes);
  }
}
