#pragma once
// Small English lexicon files for the tests: records written one by one
// (a lexeme, an alternative form, a record of another type, each with its
// trait list) and the word tree over them, through the lexicon compiler's
// writer; or a whole file from a word list.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/framework/DonneesZaduzoduA.h"
#include "engine/lexicon/generateur/EcrivainZaduzoduA.h"

namespace essai_anglais {

struct TraitEssai {
    uint16_t code = 0;
    uint16_t valeur = 0;
    std::string texte;
};

inline void EcrisU16(std::vector<uint8_t>& o, uint32_t v)
{
    o.push_back(static_cast<uint8_t>(v >> 8));
    o.push_back(static_cast<uint8_t>(v));
}

inline void EcrisU32(std::vector<uint8_t>& o, uint32_t v)
{
    for (int d = 24; d >= 0; d -= 8) o.push_back(static_cast<uint8_t>(v >> d));
}

// A trait list with its ending code, each payload by the ranges of codes.
inline std::vector<uint8_t> ListeTraits(const std::vector<TraitEssai>& traits)
{
    std::vector<uint8_t> o;
    for (const TraitEssai& t : traits) {
        EcrisU16(o, t.code);
        const bool valeur = t.code >= 307 && t.code <= 335;
        const bool texte = (t.code >= 9 && t.code <= 166) || (t.code >= 289 && t.code <= 371);
        if (valeur) EcrisU16(o, t.valeur);
        if (texte) {
            o.insert(o.end(), t.texte.begin(), t.texte.end());
            o.push_back(0);
        }
    }
    EcrisU16(o, 0);
    return o;
}

class FixtureZaduzoduA {
public:
    // A type-0 record (and a terminal of its word when the word is not
    // empty); its offset.
    uint32_t AjouteLexie(const std::string& mot, uint16_t categorie, const std::vector<TraitEssai>& traits,
                         std::vector<uint8_t> octets = {0, 0, 0, 0})
    {
        const auto r = static_cast<uint32_t>(mesDonnees.size());
        mesDonnees.push_back(0);
        EcrisU16(mesDonnees, categorie);
        octets.resize(4);
        mesDonnees.insert(mesDonnees.end(), octets.begin(), octets.end());
        Liste(traits);
        if (!mot.empty()) AjouteTerminale(mot, r);
        return r;
    }
    // A type-2 record pointing to a target offset.
    uint32_t AjouteRenvoi(const std::string& forme, uint32_t cible, const std::vector<TraitEssai>& traits)
    {
        const auto r = static_cast<uint32_t>(mesDonnees.size());
        mesDonnees.push_back(2);
        EcrisU32(mesDonnees, cible);
        Liste(traits);
        if (!forme.empty()) AjouteTerminale(forme, r);
        return r;
    }
    // A record of another type: one byte, then a trait list.
    uint32_t AjouteAutre(const std::string& texte, uint8_t type, const std::vector<TraitEssai>& traits)
    {
        const auto r = static_cast<uint32_t>(mesDonnees.size());
        mesDonnees.push_back(type);
        Liste(traits);
        if (!texte.empty()) AjouteTerminale(texte, r);
        return r;
    }
    // A terminal of any value (byte 0).
    void AjouteTerminale(const std::string& texte, uint32_t valeur) { mesTerminales.emplace_back(texte, valeur); }

    std::vector<uint8_t> Octets() const { return EcrivainZaduzoduA::EcrisFichier(mesTerminales, mesDonnees); }
    DonneesZaduzoduA Charge() const
    {
        DonneesZaduzoduA d;
        const std::vector<uint8_t> o = Octets();
        d.ChargeOctets(o.data(), o.size());
        return d;
    }
    std::vector<uint8_t>& DonneDonnees() { return mesDonnees; }

private:
    void Liste(const std::vector<TraitEssai>& traits)
    {
        const std::vector<uint8_t> l = ListeTraits(traits);
        mesDonnees.insert(mesDonnees.end(), l.begin(), l.end());
    }

    std::vector<uint8_t> mesDonnees = std::vector<uint8_t>(1, 0);
    std::vector<std::pair<std::string, uint32_t>> mesTerminales;
};

// A file from a word list: each word with its forms, through the writer.
inline std::vector<uint8_t> FichierDeMots(const std::vector<std::pair<std::string, std::vector<std::string>>>& mots)
{
    EcrivainZaduzoduA ecrivain;
    for (const auto& [mot, formes] : mots) {
        const int n = ecrivain.AjouteMot(mot);
        for (const std::string& f : formes) ecrivain.AjouteForme(f, n);
    }
    return ecrivain.Ecris();
}

inline DonneesZaduzoduA ChargeMots(const std::vector<std::pair<std::string, std::vector<std::string>>>& mots)
{
    DonneesZaduzoduA d;
    const std::vector<uint8_t> o = FichierDeMots(mots);
    d.ChargeOctets(o.data(), o.size());
    return d;
}

}  // namespace essai_anglais
