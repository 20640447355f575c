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
        janela.txt_pastapadrao->setText(QStringLiteral("/projetos"));
        janela.botao_ok_Click();
        escreve_arquivo(mensagem, usuario.mensagens.empty() ? "" : usuario.mensagens[0].texto.toStdString());
        return usuario.mensagens.size() == 1 && janela.result() != QDialog::Accepted &&
               janela.cmb_amostra->currentIndex() == 2 && janela.cmb_preferencias->currentIndex() == 1 &&
               janela.cmb_folha->currentIndex() == 1 && janela.txt_pastapadrao->text() == "/projetos" &&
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
