// A cell of the per-pass tables: its text as the project stores it, and what the calculation read
// from that text. The readings are kept beside the text and dropped by every change of it, so a
// recalculation reads each number and groove type once per edit instead of once per use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class Celula {
 public:
  // What the calculation read from the text (see calc/numeros and calc/tipos_do_texto); `bits`
  // says which readings are there.
  struct Leituras {
    double estrita = 0;         // the whole text as a number
    double inicial = 0;         // its leading number
    std::uint32_t tipos = 0;    // the groove types it names (by code or name)
    std::int32_t idioma = 0;    // the interface language `tipos` was read in
    std::uint64_t escrito = 0;  // the bits of the number last written as the text
    std::uint8_t bits = 0;
  };
  static constexpr std::uint8_t kEstritaLida = 1;   // `estrita` read; kNumero says whether it is one
  static constexpr std::uint8_t kNumero = 2;
  static constexpr std::uint8_t kEmBranco = 4;      // with kEstritaLida: the text is blank
  static constexpr std::uint8_t kInicialLida = 8;
  static constexpr std::uint8_t kTiposLidos = 16;
  static constexpr std::uint8_t kEscrito = 32;      // the text is that of the number `escrito`

  Celula() = default;
  Celula(std::string texto) : texto_(std::move(texto)) {}
  Celula(const char* texto) : texto_(texto) {}
  Celula(std::string_view texto) : texto_(texto) {}
  Celula(const Celula&) = default;
  Celula(Celula&&) noexcept = default;
  Celula& operator=(const Celula&) = default;
  Celula& operator=(Celula&&) noexcept = default;

  Celula& operator=(std::string texto) {
    texto_ = std::move(texto);
    leituras_.bits = 0;
    return *this;
  }
  Celula& operator=(const char* texto) {
    texto_ = texto;
    leituras_.bits = 0;
    return *this;
  }
  Celula& operator=(std::string_view texto) {
    texto_ = texto;
    leituras_.bits = 0;
    return *this;
  }
  Celula& operator+=(std::string_view mais) {
    texto_ += mais;
    leituras_.bits = 0;
    return *this;
  }
  // Exchanges the text with `outro`; the readings go.
  void swap(std::string& outro) {
    texto_.swap(outro);
    leituras_.bits = 0;
  }
  void clear() {
    texto_.clear();
    leituras_.bits = 0;
  }

  operator const std::string&() const { return texto_; }
  const std::string& texto() const { return texto_; }
  bool empty() const { return texto_.empty(); }
  std::size_t size() const { return texto_.size(); }
  std::size_t length() const { return texto_.size(); }
  const char* c_str() const { return texto_.c_str(); }
  const char* data() const { return texto_.data(); }
  char operator[](std::size_t i) const { return texto_[i]; }
  char front() const { return texto_.front(); }
  char back() const { return texto_.back(); }
  std::string::const_iterator begin() const { return texto_.begin(); }
  std::string::const_iterator end() const { return texto_.end(); }
  std::size_t find(std::string_view s, std::size_t pos = 0) const { return texto_.find(s, pos); }
  std::size_t find(char c, std::size_t pos = 0) const { return texto_.find(c, pos); }
  std::size_t find_first_not_of(std::string_view s, std::size_t pos = 0) const {
    return texto_.find_first_not_of(s, pos);
  }
  std::size_t find_first_not_of(char c, std::size_t pos = 0) const { return texto_.find_first_not_of(c, pos); }
  std::size_t find_last_not_of(std::string_view s, std::size_t pos = std::string::npos) const {
    return texto_.find_last_not_of(s, pos);
  }
  std::size_t find_last_not_of(char c, std::size_t pos = std::string::npos) const {
    return texto_.find_last_not_of(c, pos);
  }
  std::string substr(std::size_t pos = 0, std::size_t n = std::string::npos) const { return texto_.substr(pos, n); }
  int compare(std::string_view s) const { return texto_.compare(s); }

  Leituras& leituras() const { return leituras_; }

  friend bool operator==(const Celula& a, const Celula& b) { return a.texto_ == b.texto_; }
  friend bool operator==(const Celula& a, const std::string& b) { return a.texto_ == b; }
  friend bool operator==(const Celula& a, std::string_view b) { return a.texto_ == b; }
  friend bool operator==(const Celula& a, const char* b) { return a.texto_ == b; }
  friend std::string operator+(const Celula& a, std::string_view b) { return a.texto_ + std::string(b); }
  friend std::string operator+(std::string_view a, const Celula& b) { return std::string(a) + b.texto_; }
  friend std::string operator+(const Celula& a, char b) { return a.texto_ + b; }
  template <typename Saida>
  friend Saida& operator<<(Saida& saida, const Celula& c) {
    saida << c.texto_;
    return saida;
  }

 private:
  std::string texto_;
  mutable Leituras leituras_;
};
