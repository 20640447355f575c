#include "platform/whole_file.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "support/arquivo_projeto.h"
#include "support/outro_programa.h"
#include "support/pasta_programa.h"

namespace fs = std::filesystem;

namespace {

// A file that does not fit the disk is not written: the error says so, the file there keeps what it
// held and nothing is left beside it (a small file system of its own, in a process of its own,
// stands for the full disk).
TEST(WholeFile, UmArquivoQueNaoCabeNoDiscoNaoEGravado) {
  PastaTemporaria pasta;
  const std::string cheio = pasta.arquivo("cheio");
  fs::create_directory(cheio);
  const std::string resultado = pasta.arquivo("resultado.txt");
  ProgramaEmOutroProcesso programa(
      [&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tov-cheio", cheio.c_str(), "tmpfs", 0, "size=16k") != 0) {
          escreve_arquivo(resultado, "sem montagem");
          return true;
        }
        const std::string alvo = cheio + "/folha.pdf";
        escreve_arquivo(alvo, "antes");
        const int erro = platform::write_whole_file(alvo, std::string(64 * 1024, 'x'));
        std::string texto = std::to_string(erro) + "\n" + conteudo_arquivo(alvo);
        for (const auto& f : fs::directory_iterator(cheio)) texto += "\n" + f.path().filename().string();
        escreve_arquivo(resultado, texto);
        return true;
      },
      [] { return true; });
  ASSERT_TRUE(programa.pronto());
  EXPECT_TRUE(programa.continua());
  EXPECT_EQ(programa.termina(), 0);
  const std::string texto = conteudo_arquivo(resultado);
  if (texto == "sem montagem") GTEST_SKIP() << "no small file system can be mounted here";
  EXPECT_EQ(texto, std::to_string(ENOSPC) + "\nantes\nfolha.pdf");
}

}  // namespace
