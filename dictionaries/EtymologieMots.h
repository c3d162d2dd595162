#pragma once
// The etymology of the words for the statistics: the languages of origin of
// a word number (language byte and origin: 1 inherited stock, 2 borrowing,
// 4 creation) and the name of a language, with its article ("un ", "une ").
// One table a process, made once on first use; the dictionary installed
// here ships no etymology, so that table gives no language and no name. A
// table of its own may be installed in its place.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class EtymologieMots {
public:
    struct sLangue {
        std::uint8_t langue = 0;
        std::uint8_t origine = 0;
    };

    EtymologieMots() = default;

    static const EtymologieMots& Donne();
    // Installs a table (kept alive by the caller); null gives the process's
    // own back.
    static void Installe(const EtymologieMots* table);

    // The languages of a number, none when unknown.
    std::vector<sLangue> DonneLangues(std::int32_t numero) const;
    // The name of a language with its article, UTF-8; empty without one.
    std::string DonneNomLangue(std::uint8_t langue) const;

    void AjouteLangue(std::int32_t numero, sLangue langue);
    void MetsNomLangue(std::uint8_t langue, std::string nom);

private:
    // The process's own table reads the etymology data.
    struct DuFichier {};
    explicit EtymologieMots(DuFichier) : jeLisLeFichier(true) {}

    bool jeLisLeFichier = false;
    std::map<std::int32_t, std::vector<sLangue>> mesLangues;
    std::map<std::uint8_t, std::string> mesNoms;
};
