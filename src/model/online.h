// The online exchange with the mill: every 20 s the mill's present values for the stand of the
// current pass are read from tov-in.inf and three results for that stand are written to
// tov-out.inf, both INI files in the program folder.
//
// tov-in.inf:  [General] Product, TimeStamp; [<stand name>] Speed, Gap, Temp, Area.
// tov-out.inf: [General] Product, TimeStamp ("YYYYMMDD-HHMMSS");
//              [<stand name>] FDiaEfect, GapCorr ("0.41"), RFactor ("0.00"), "." as decimal point.
#pragma once

#include <array>
#include <ctime>
#include <string>

struct Projeto;

// Entries 1..6: Product, TimeStamp, Speed, Gap, Temp, Area (entry 0 unused).
using ValoresOnline = std::array<std::string, 7>;
enum IndiceOnline { kOnlineProduto = 1, kOnlineTimeStamp, kOnlineSpeed, kOnlineGap, kOnlineTemp, kOnlineArea };

// Reads tov-in.inf. A key that is missing or empty reads "0". Speed, Gap and Temp get the decimal
// separator of the interface language (the mill may write "12.5" or "12,5"); Temp is then cut to
// its whole part when it reads as a number. The file is only read, never written.
ValoresOnline Leitura_TOV_IN(const std::string& arquivo, const std::string& nome_gaiola, int deslocamento_idioma);

// Whether Speed, Gap and Temp each read as a number greater than 0 (otherwise the tick ends).
bool valores_online_validos(const ValoresOnline& v, int deslocamento_idioma);

// The roll diameter correction of pass p: the roll diameter (column 6) minus the working diameter
// that the pass's exit speed and roll speed give (D = 60000·v / (3,14·n)); D is 0,01 when the
// speeds give none (a roll speed of 0 included). The text uses "," as the system's conversion does.
// Empty for a pass not calculated: it has no speeds to give a working diameter.
std::string pega_fdiametroefetivo(const Projeto& prj, int p);

// Writes the five keys of tov-out.inf for the current pass, leaving every other key of the file; a
// current pass not calculated gets FDiaEfect and RFactor empty.
void Escreve_TOV_OUT(const Projeto& prj, const std::string& arquivo, const std::string& nome_gaiola,
                     const std::tm& agora);

// The name of the stand that holds the current pass (the first stand when none holds it).
std::string nome_gaiola_passe_atual(const Projeto& prj);
