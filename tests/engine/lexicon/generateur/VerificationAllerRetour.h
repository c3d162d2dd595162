#pragma once
// The round trip of a compiled lexicon: every (form, lexeme) of the source is
// looked up with the lexicon's exact walk in the written trie, and every
// payload the walk reaches is read as the engine's reading builders would
// (verb stems: the class of the tail in the stem's model, read from the
// written paradigm tables; noun and adjective stems: the engine's ending
// analysis under the entry's inflection word, up to the form's end; whole
// forms: the whole form).
//   reach: one of them names the form's lexeme and category (and, for a
//          verb, covers the form's codes; for a noun, its gender and number);
//   soundness: no payload that would read the form names a lexeme whose
//          source does not give it (readings that the ending analysis marks
//          as faulty forms are counted apart).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/lexicon/CibleListeTraits.h"
#include "engine/lexicon/CodeHuff.h"
#include "engine/lexicon/NiveauDeTRIE.h"
#include "engine/lexicon/RecueilTraits.h"
#include "engine/lexicon/TablesParadigmes.h"
#include "engine/lexicon/TablesZaduzodu.h"
#include "engine/lexicon/TrieTerminaisons.h"
#include "engine/lexicon/generateur/EmetteurLexique.h"

class VerificationAllerRetour {
public:
    VerificationAllerRetour(const CompilateurLexique& compilateur, const EmetteurLexique& emetteur,
                            const unsigned char* trie, uint32_t tailleTrie, const TablesZaduzodu& tables)
        : monCompilateur(compilateur), mesTables(tables)
    {
        for (int i = 0; i < TablesZaduzodu::kNbDescriptions; ++i) {
            mesCodes[i].Initialise(tables.mesDescriptions[static_cast<std::size_t>(i)].data());
            mesPointeurs[i] = &mesCodes[i];
        }
        monNiveau.MetsDecodeurs(mesPointeurs, &tables);
        monNiveau.MetsDonnees(trie, tailleTrie);
        mesParadigmes = TablesParadigmes::Lis(tables.mesParadigmes.data(), tables.mesParadigmes.size());
        for (const auto& [cle, lx] : compilateur.DonneSource().DonneLexemes()) {
            int c = emetteur.DonneCle(&lx);
            if (c >= 0) monLexemeDePosition[emetteur.DonneEcrivain().DonnePosition(c)].push_back(&lx);
        }
    }

    void VerifieTout(long limiteMessages = 20)
    {
        for (const auto& [cle, lx] : monCompilateur.DonneSource().DonneLexemes())
            for (const FormeSource& f : lx.formes) Verifie(lx, f, limiteMessages);
    }

    void Verifie(const LexemeSource& lx, const FormeSource& f, long limiteMessages)
    {
        ++formes;
        Recueil r;
        monNiveau.ChercheExacte(static_cast<int>(mesTables.maRacine), f.forme.data(), f.forme.data() + f.forme.size(),
                                r);
        bool atteinte = false;
        for (const EntreeTrouvee& e : r.entrees) {
            auto it = monLexemeDePosition.find(e.position);
            if (it == monLexemeDePosition.end()) {
                Echec(limiteMessages, "payload at an unknown position for " + f.forme);
                continue;
            }
            for (const LexemeSource* autre : it->second) {
                if (autre->categorie != e.categorie) continue;
                Lecture l = Lis(e, *autre, f.forme);
                if (!l.accepte) continue;
                if (autre->Cherche(f.forme) < 0) {
                    // A reading the ending analysis marks (a plural mark on
                    // a word without one) is the engine's detection of a
                    // faulty form, not a reading of the form.
                    if (l.marquee) {
                        ++lecturesMarquees;
                        continue;
                    }
                    ++faussesLectures;
                    Echec(limiteMessages, f.forme + " read as a form of " + autre->lemme + " (" +
                                              std::to_string(autre->categorie) + ", kind " + std::to_string(e.sorte) +
                                              ", word " + std::to_string(l.mot) + ")");
                }
                if (autre != &lx) continue;
                if (lx.EstVerbe() && (l.codes & f.codes) != f.codes) continue;
                if (lx.EstFlechi() && l.parAnalyse) {
                    int g = f.genre == 0 ? 3 : f.genre;
                    int n = f.nombre == 0 ? 3 : f.nombre;
                    if ((l.genre & g) == 0 || (l.nombre & n) == 0) continue;
                }
                atteinte = true;
            }
        }
        if (!atteinte) {
            ++nonAtteintes;
            Echec(limiteMessages, f.forme + " (" + lx.lemme + ", " + std::to_string(lx.categorie) + ") not reached");
        }
    }

    // The readings the written lexicon gives a form (Mac Roman): lemma,
    // category, verb codes, gender and number (0 when not analysed), person
    // of a personal pronoun (bits 10-11 of its word: 1 to 3, else 0).
    struct LectureForme {
        std::string lemme;
        int categorie = 0;
        CodesVerbaux codes;
        int genre = 0, nombre = 0;
        int personne = 0;
    };
    std::vector<LectureForme> Lectures(const std::string& forme)
    {
        std::vector<LectureForme> lectures;
        Recueil r;
        monNiveau.ChercheExacte(static_cast<int>(mesTables.maRacine), forme.data(), forme.data() + forme.size(), r);
        for (const EntreeTrouvee& e : r.entrees) {
            auto it = monLexemeDePosition.find(e.position);
            if (it == monLexemeDePosition.end()) continue;
            for (const LexemeSource* lx : it->second) {
                if (lx->categorie != e.categorie) continue;
                Lecture l = Lis(e, *lx, forme);
                if (!l.accepte || l.marquee) continue;
                const int bits = static_cast<int>(l.mot >> 10 & 3);
                const int personne = lx->categorie >= 108 && lx->categorie <= 113 ? 3 - bits : 0;
                lectures.push_back({lx->lemme, lx->categorie, l.codes, l.genre, l.nombre, personne});
            }
        }
        return lectures;
    }

    // The data position of a lexeme's own entry (after its category), -1
    // when the walk of its entry spelling does not reach it.
    int PositionDonnees(const LexemeSource& lx, const std::string& graphie, int32_t position)
    {
        Recueil r;
        monNiveau.ChercheExacte(static_cast<int>(mesTables.maRacine), graphie.data(), graphie.data() + graphie.size(),
                                r);
        for (const EntreeTrouvee& e : r.entrees)
            if (e.sorte == 0 && e.position == position && e.categorie == lx.categorie &&
                e.finCorrespondance == graphie.data() + graphie.size())
                return e.positionSuite;
        return -1;
    }

    // The spellings of the stems in a verb's header chain (LisModeleVerbe,
    // then RebatisGraphie of each reference).
    std::vector<std::string> ChaineRadicaux(int positionVerbe)
    {
        std::vector<std::string> radicaux;
        NiveauDeTRIE::ModeleVerbe m;
        RecueilTraits recueil;
        monNiveau.LisModeleVerbe(positionVerbe, m, recueil);
        for (int i = 0; i < m.nbChaine; ++i) {
            char graphie[NiveauDeTRIE::kMaxChaine];
            monNiveau.RebatisGraphie(m.chaine[i], graphie, sizeof graphie);
            radicaux.push_back(graphie);
        }
        return radicaux;
    }

    // The traits a verb's record gives (the header's main constructions,
    // then its trait list), as {code, value}.
    std::vector<std::pair<int, int32_t>> TraitsVerbe(int positionVerbe)
    {
        struct Cible : CibleListeTraits {
            uint16_t DonneCodeEntree() const override { return '-'; }
            int32_t DonneNoLexie() const override { return 1; }
        } cible;
        NiveauDeTRIE::ModeleVerbe m;
        RecueilTraits recueil;
        const int p = monNiveau.LisModeleVerbe(positionVerbe, m, recueil);
        monNiveau.LisListeTraits(p, recueil, cible);
        std::vector<std::pair<int, int32_t>> traits;
        for (int i = 0; i < recueil.monNbTraits; ++i)
            traits.emplace_back(recueil.mesTraits[i].monCode, recueil.mesTraits[i].maValeur);
        return traits;
    }

    // The forms DonneFormesConjuguees gives a verb for a form code (the
    // paradigm tables of this lexicon must be the published ones).
    std::vector<std::string> FormesConjuguees(int positionVerbe, const std::string& radical, int codeForme)
    {
        int p = positionVerbe, drapeaux = 0, index = 0, ensemble = 0;
        if (!monNiveau.LisDescripteurVerbe(&p, &drapeaux, &index, &ensemble)) return {};
        const int chaine = index == 0 ? p + 10 : 0;
        char sortie[4 * NiveauDeTRIE::kMaxChaine];
        monNiveau.DonneFormesConjuguees(codeForme, positionVerbe, radical.c_str(), chaine, 0, 1, sortie, sizeof sortie);
        std::vector<std::string> formes;
        std::string courante;
        for (const char* c = sortie;; ++c) {
            if (*c == '/' || *c == 0) {
                if (!courante.empty()) formes.push_back(courante);
                courante.clear();
                if (*c == 0) break;
            } else {
                courante.push_back(*c);
            }
        }
        return formes;
    }

    // The form that code (9 to 12) names in a whole-form lemma's code list
    // (after its inflection word and its two flag bits), "" when none.
    std::string FormeDeCode(int positionLemme, int code)
    {
        int p = positionLemme;
        monNiveau.LisValeurCodee(&p, 3);
        char graphie[NiveauDeTRIE::kMaxChaine];
        const int n = monNiveau.ChercheChaineDeCode(code, p + 2, 0, graphie, sizeof graphie);
        return n > 0 ? std::string(graphie) : std::string();
    }

    long formes = 0;
    long nonAtteintes = 0;
    long faussesLectures = 0;
    long lecturesMarquees = 0;
    std::vector<std::string> messages;

private:
    struct Recueil : RecepteurEntrees {
        std::vector<EntreeTrouvee> entrees;
        void Recoit(const EntreeTrouvee& e) override { entrees.push_back(e); }
    };
    struct Lecture {
        bool accepte = false;
        bool parAnalyse = false;
        bool marquee = false;
        uint32_t mot = 0;
        CodesVerbaux codes;
        int genre = 0, nombre = 0;
    };

    void Echec(long limite, const std::string& message)
    {
        if (static_cast<long>(messages.size()) < limite) messages.push_back(message);
    }

    // How the engine would read the form through this payload.
    Lecture Lis(const EntreeTrouvee& e, const LexemeSource& lx, const std::string& forme)
    {
        Lecture l;
        const std::size_t longueur = static_cast<std::size_t>(e.finCorrespondance - forme.data());
        const std::string reste = forme.substr(longueur);
        if (lx.EstVerbe()) {
            const VerbeCompile* v = monCompilateur.DonneVerbes().Cherche(&lx);
            const std::string radical = forme.substr(0, longueur);
            const RadicalVerbe* r = nullptr;
            for (const RadicalVerbe& candidat : v->radicaux)
                if (candidat.radical == radical) r = &candidat;
            if (r == nullptr) return l;
            int modele = r->modele;
            if (e.sorte == 0) {
                int p = e.positionSuite, drapeaux = 0, index = 0, ensemble = 0;
                if (!monNiveau.LisDescripteurVerbe(&p, &drapeaux, &index, &ensemble)) return l;
                if (index == 0) {
                    modele = 0;
                    for (int i = 0; i < 10; ++i) {
                        const unsigned char* d = monNiveau.DonneDonnees();
                        modele = modele << 1 | ((d[(p + i) >> 3] >> (7 - ((p + i) & 7))) & 1);
                    }
                } else {
                    modele = kModelesFrequents[index - 1];
                }
                if (modele != r->modele) return l;
            } else {
                // Another stem: its flags byte, then (bit 0x40 clear) its own
                // 10-bit model.
                int p = e.positionRenvoi;
                const int drapeaux = LisBits(p, 8);
                if (drapeaux < 0 || (drapeaux & 0x60) != 0) return l;
                modele = LisBits(p + 8, 10);
                if (modele != r->modele) return l;
            }
            const int classe = AnalyseurVerbes::ClasseDeTerminaison(reste);
            if (classe < 0 || mesParadigmes == nullptr) return l;
            // The written pair list of the model.
            const uint8_t* paires = mesParadigmes->DonnePaires(modele);
            for (; paires != nullptr; paires += 2) {
                if ((paires[0] & 0x7F) == classe) {
                    const uint8_t* ensemble = mesParadigmes->DonneEnsemble(paires[1]);
                    for (int c = 0; c < kNbCodesVerbaux && ensemble; ++c)
                        if (EnsembleContient(ensemble, c)) l.codes.set(static_cast<std::size_t>(c));
                    l.accepte = l.codes.any();
                }
                if (paires[0] & 0x80) break;
            }
            return l;
        }
        if (lx.EstFlechi()) {
            // The lexeme's own word, or a whole form's own word (second
            // table, bit 0x200).
            int p = e.sorte == 0 ? e.positionSuite : e.positionRenvoi;
            const uint32_t mot = monNiveau.LisValeurCodee(&p, e.sorte == 0 ? 3 : 4);
            if (e.sorte == 1 && !(mot & 0x200)) {
                l.accepte = reste.empty();
                return l;
            }
            const char* debut = forme.data();
            const char* curseur = e.finCorrespondance;
            uint8_t genre = 0, nombre = 0, autre = 0;
            bool accepte = false;
            AnalyseTerminaisonNominale(debut, &curseur, debut + forme.size(), 0, static_cast<int>(mot >> 4 & 0x1F),
                                       static_cast<int>(mot & 0xF), genre, nombre, accepte, autre);
            // The reading covers the form only when the analysis reaches its
            // end (it stops at the first character that is no letter).
            l.accepte = accepte && curseur == debut + forme.size();
            l.marquee = autre != 0;
            l.mot = mot;
            l.parAnalyse = true;
            l.genre = genre;
            l.nombre = nombre;
            return l;
        }
        l.accepte = reste.empty();
        return l;
    }

    // nb bits at a bit position of the trie (-1 outside it).
    int LisBits(int p, int nb) const
    {
        if (p < 0 || static_cast<int64_t>(p) + nb > static_cast<int64_t>(monNiveau.DonneTailleBits())) return -1;
        int v = 0;
        const unsigned char* d = monNiveau.DonneDonnees();
        for (int i = 0; i < nb; ++i) v = v << 1 | ((d[(p + i) >> 3] >> (7 - ((p + i) & 7))) & 1);
        return v;
    }

    const CompilateurLexique& monCompilateur;
    const TablesZaduzodu& mesTables;
    CodeHuff mesCodes[TablesZaduzodu::kNbDescriptions];
    CodeHuff* mesPointeurs[TablesZaduzodu::kNbDescriptions];
    NiveauDeTRIE monNiveau;
    std::unique_ptr<TablesParadigmes> mesParadigmes;
    std::map<int32_t, std::vector<const LexemeSource*>> monLexemeDePosition;
};
