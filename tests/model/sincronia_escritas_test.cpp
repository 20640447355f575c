// Every file the program puts in place by a rename beside the settings (TOV.ini, the example
// projects' copies) has its data synced before it takes its name, and its folder synced once it has
// it, so that a power cut leaves either the old file or the whole new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/arquivos_projeto.h"
#include "platform/database.h"
#include "platform/ini.h"
#include "platform/whole_file.h"
#include "support/arquivo_projeto.h"

namespace fs = std::filesystem;

namespace {

struct Sincronia {
  bool pasta;           // a folder's sync (else a file's data)
  std::string caminho;  // what was synced
  std::string alvo;     // what the target held then
};
std::vector<Sincronia> sincronias;
std::string alvo;

int registra_dados(const std::string& caminho) {
  sincronias.push_back({false, caminho, conteudo_arquivo(alvo)});
  return 0;
}

void registra_pasta(const std::string& pasta) { sincronias.push_back({true, pasta, conteudo_arquivo(alvo)}); }

TEST(SincroniaEscritas, CadaArquivoPostoNoLugarSincronizaOsDadosAntesEAPastaDepois) {
  PastaTemporaria pasta;
  const std::string ini = pasta.arquivo("TOV.ini");
  fs::create_directory(pasta.arquivo("exemplos"));
  grava_exemplo(pasta.arquivo("exemplos/ex.tov"));
  const struct {
    const char* nome;
    std::string alvo;
    std::function<void()> comando;
    std::string esperado;  // what the target holds once in place
  } casos[] = {
      {"TOV.ini novo", ini, [&] { ASSERT_TRUE(platform::ini_write("Preferencias", "amostra", "1", ini)); },
       "[Preferencias]\namostra=1\n"},
      {"TOV.ini alterado", ini, [&] { ASSERT_TRUE(platform::ini_write("Preferencias", "amostra", "2", ini)); },
       "[Preferencias]\namostra=2\n"},
      {"exemplo copiado", pasta.arquivo("destino/ex.tov"),
       [&] { ASSERT_EQ(copia_exemplos(pasta.arquivo("exemplos"), pasta.arquivo("destino")).size(), 1u); },
       conteudo_arquivo(pasta.arquivo("exemplos/ex.tov"))},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    sincronias.clear();
    alvo = c.alvo;
    const platform::SyncFileFn dados = platform::sync_file_hook(registra_dados);
    const platform::SyncFolderFn pastas = platform::sync_folder_hook(registra_pasta);
    c.comando();
    platform::sync_file_hook(dados);
    platform::sync_folder_hook(pastas);
    EXPECT_EQ(sincronias.size(), 2u);
    if (sincronias.size() != 2) continue;
    // The data of the file beside the target, while the target did not hold them yet.
    EXPECT_FALSE(sincronias[0].pasta);
    EXPECT_EQ(fs::path(sincronias[0].caminho).parent_path(), fs::path(c.alvo).parent_path());
    EXPECT_NE(sincronias[0].caminho, c.alvo);
    EXPECT_TRUE(sincronias[0].alvo != c.esperado);
    // Then the folder, with the target in place.
    EXPECT_TRUE(sincronias[1].pasta);
    EXPECT_EQ(fs::canonical(sincronias[1].caminho), fs::canonical(fs::path(c.alvo).parent_path()));
    EXPECT_TRUE(sincronias[1].alvo == c.esperado);
  }
}

}  // namespace
