#include "engine/lexicon/generateur/LexiqueSource.h"

#include <algorithm>

#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"

int LexemeSource::Cherche(const std::string& forme) const
{
    for (std::size_t i = 0; i < formes.size(); ++i)
        if (formes[i].forme == forme) return static_cast<int>(i);
    return -1;
}

const LexemeSource* LexiqueSource::Cherche(const std::string& lemme, int16_t categorie) const
{
    auto it = mesLexemes.find({lemme, categorie});
    return it == mesLexemes.end() ? nullptr : &it->second;
}

bool LexiqueSource::AjouteTraits(const TraitsLexie& t)
{
    auto it = mesLexemes.find({t.lemme, t.categorie});
    if (it == mesLexemes.end()) return false;
    for (int16_t code : t.traits)
        if (std::find(it->second.traits.begin(), it->second.traits.end(), code) == it->second.traits.end())
            it->second.traits.push_back(code);
    return true;
}

void LexiqueSource::Ajoute(const FormeExpansee& f)
{
    static const ConvertisseurMacRoman convertisseur;
    ++mesCompteurs.formesRecues;

    // The entry's own tags give the categories.
    struct Categorie {
        int16_t code;
        int16_t trait;
    };
    std::vector<Categorie> categories;
    bool grammatical = false;
    for (std::size_t i = 0; i < f.nbMorphoEntree && i < f.morpho.size(); ++i) {
        const std::string& m = f.morpho[i];
        if (m.compare(0, 3, "po:") != 0) continue;
        std::string tag = EtiquetteSansPrefixe(m, "po:");
        if (tag == "mg") grammatical = true;
        const CategorieEtiquette* e = mesCorrespondances.DonneCategorie(tag);
        if (e == nullptr) {
            ++mesCompteurs.etiquettesInconnues[tag];
            continue;
        }
        if (e->sorte == CategorieEtiquette::refus) {
            ++mesCompteurs.refusEtiquette;
            return;
        }
        if (e->sorte != CategorieEtiquette::donneCategorie) continue;
        bool deja = std::any_of(categories.begin(), categories.end(),
                                [&](const Categorie& c) { return c.code == e->categorie; });
        if (!deja) categories.push_back({e->categorie, e->trait});
    }

    std::string forme;
    std::string lemme;
    char32_t fautif = 0;
    RefusMacRoman refus = convertisseur.Convertis(f.forme, forme, &fautif);
    if (refus == RefusMacRoman::caractereAbsent) {
        // A form that several rules give is counted once.
        if (mesFormesRefusees.insert(f.forme).second) {
            ++mesCompteurs.refusMacRomanForme;
            ++mesCompteurs.caracteresAbsents[std::u32string(1, fautif)];
        }
        return;
    }
    if (refus == RefusMacRoman::aucun) {
        refus = convertisseur.Convertis(f.lemme, lemme, &fautif);
        if (refus == RefusMacRoman::caractereAbsent) {
            if (mesFormesRefusees.insert(f.forme).second) {
                ++mesCompteurs.refusMacRomanLemme;
                ++mesCompteurs.caracteresAbsents[std::u32string(1, fautif)];
            }
            return;
        }
    }
    if (refus == RefusMacRoman::octetReserve) {
        ++mesCompteurs.refusOctetReserve;
        return;
    }

    if (grammatical) {
        if (const std::vector<int16_t>* remplace = mesCorrespondances.DonneCategoriesMotGrammatical(lemme)) {
            categories.clear();
            for (int16_t c : *remplace) categories.push_back({c, 0});
        }
    }
    if (categories.empty()) {
        ++mesCompteurs.refusSansCategorie;
        return;
    }

    int genre = 0;
    int nombre = 0;
    mesCorrespondances.DonneGenreNombre(f.morpho, genre, nombre);
    for (const Categorie& c : categories) {
        FormeSource fs;
        fs.forme = forme;
        if (c.code == 151) {
            std::string inconnue;
            fs.codes = mesCorrespondances.DonneCodes(f.morpho, inconnue);
            if (!inconnue.empty()) ++mesCompteurs.etiquettesInconnues[inconnue];
            if (fs.codes.none()) {
                ++mesCompteurs.refusVerbeSansCode;
                continue;
            }
        } else {
            fs.genre = genre;
            fs.nombre = nombre;
        }
        auto [it, nouveau] = mesLexemes.try_emplace({lemme, c.code});
        LexemeSource& lx = it->second;
        if (nouveau) {
            lx.lemme = lemme;
            lx.categorie = c.code;
            lx.trait = c.trait;
            lx.ligne = f.ligne;
        }
        int i = lx.Cherche(forme);
        if (i < 0) {
            lx.formes.push_back(fs);
            ++mesCompteurs.formesGardees;
        } else {
            // The same form given twice (two rules, or a prefix and a
            // suffix rule): its features are joined.
            FormeSource& deja = lx.formes[static_cast<std::size_t>(i)];
            deja.codes |= fs.codes;
            deja.genre |= fs.genre;
            deja.nombre |= fs.nombre;
        }
    }
}
