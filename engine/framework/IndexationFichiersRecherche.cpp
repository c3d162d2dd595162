// Corpus index: the opening of an index file and the search of words in it.

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/io/Fichier.h"
#include "base/io/FichierAvecTampon.h"
#include "base/text/EntiersCompacts.h"
#include "base/text/TamponMemoire.h"
#include "base/text/UniCaractere.h"
#include "engine/framework/IndexationFichiers.h"

namespace bdx {

namespace {

// Window of a search stream on the index file: a few entries around each
// one read.
constexpr unsigned long kTailleTamponRecherche = 1024;
// Bytes of one suffix-array entry in the file.
constexpr uint64_t kOctetsParEntree = 6;
// Entries checked at a time by Ouvre.
constexpr uint64_t kEntreesParLot = 8192;
// Entries read at a time from a stream.
constexpr uint64_t kEntreesParLecture = 256;

// The byte that a query character whose encoding holds it never matches.
constexpr unsigned char kOctetExclu = 29;
// The byte an 8-bit encoding gives a character it cannot hold.
constexpr unsigned char kOctetNonCodable = 0x07;

UniChaine U(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

bool Est8Bits(int codage)
{
    return codage != UniChaine::kCodageUTF8 && codage != UniChaine::kCodageUTF16;
}

// The character encoded as the corpus bytes are; empty when it cannot be
// matched: the NUL character, a character that the encoding cannot hold, or
// one whose encoding holds the excluded byte.
std::string Encode(unsigned short c, int codage)
{
    if (c == 0) return {};
    const UniChar unite = c;
    std::string s(UniChaine(&unite, 1).PreteCString(static_cast<UniChaine::eCodage>(codage)));
    if (s.find(static_cast<char>(kOctetExclu)) != std::string::npos) return {};
    if (Est8Bits(codage) && c != kOctetNonCodable && s.find(static_cast<char>(kOctetNonCodable)) != std::string::npos)
        return {};
    return s;
}

// Every word of [b, fin) has a character at q, the same.
bool PartagentLeCaractere(const ListeT<UniChaine>& mots, unsigned long b, unsigned long fin, int q)
{
    for (unsigned long w = b; w < fin; ++w)
        if (mots[w].Longueur() <= q || mots[w][static_cast<unsigned>(q)] != mots[b][static_cast<unsigned>(q)])
            return false;
    return true;
}

uint64_t LisPetitBoutiste(const unsigned char* octets, unsigned largeur)
{
    uint64_t valeur = 0;
    for (unsigned i = largeur; i-- > 0;) valeur = (valeur << 8) | octets[i];
    return valeur;
}

}  // namespace

// ---- Opening

FluxEntree* IndexationFichiers::DonneFlux(unsigned t)
{
    while (mesFlux.DonneTaille() <= t) mesFlux.AjouteFin(nullptr);
    if (mesFlux[t] != nullptr) return mesFlux[t];
    if (!monEnMemoire) {
        mesFlux[t] = new FichierAvecTampon(monChemin, 2, kTailleTamponRecherche, UniChaine::kCodageMacRoman, true);
    } else if (t == 0) {
        mesFlux[t] = new TamponMemoire(monChemin);
    } else {
        auto* premier = dynamic_cast<TamponMemoire*>(DonneFlux(0));
        // Stream 0 is a file when the index was opened before the copy in
        // memory was asked for: this stream is a file too.
        if (premier != nullptr)
            mesFlux[t] = premier->CopieEnPartageantDonnees();
        else
            mesFlux[t] = new FichierAvecTampon(monChemin, 2, kTailleTamponRecherche, UniChaine::kCodageMacRoman, true);
    }
    return mesFlux[t];
}

uint64_t IndexationFichiers::Ouvre(const UniChemin& chemin)
{
    LibereFlux();
    LibereDonnees();
    mesFichiers = ListeT<AttributsFichier>();
    mesPositions = ListeT<PositionSuffixe>();
    monNbPositions = monDebutPositions = 0;
    monChemin = chemin;
    bool estDossier = false;
    FluxEntree* flux = Fichier::FichierExiste(chemin, &estDossier) && !estDossier ? DonneFlux(0) : nullptr;
    auto* fichier = dynamic_cast<Fichier*>(flux);
    if (flux == nullptr || (fichier != nullptr && !fichier->EstEnBonEtat())) {
        Signale(U("Impossible d'ouvrir : ") + chemin);
        LibereFlux();
        return 0;
    }
    const char* raison = nullptr;
    if (!LisIndex(*flux, raison)) {
        Signale(U("Index non valide (") + U(raison) + U(") : ") + chemin);
        LibereFlux();
        LibereDonnees();
        mesFichiers = ListeT<AttributsFichier>();
        monNbPositions = monDebutPositions = 0;
        return 0;
    }
    return monDebutPositions;
}

bool IndexationFichiers::LisIndex(FluxEntree& flux, const char*& raison)
{
    flux.PositionneALaFin();
    const long fin = flux.DonnePosition();
    flux.PositionneAuDebut();
    if (fin < 0) {
        raison = "taille inconnue";
        return false;
    }
    const uint64_t taille = static_cast<uint64_t>(fin);
    // What is left to read: every count and length is checked against it
    // before anything is allocated or read for it.
    auto reste = [&]() -> uint64_t {
        const long position = flux.DonnePosition();
        return position >= 0 && static_cast<uint64_t>(position) <= taille ? taille - position : 0;
    };
    auto lisTexte = [&](UniChaine& texte) {
        uint64_t n = 0;
        if (!LisEntierCompact(flux, n) || n > reste()) return false;
        std::string octets(n, '\0');
        if (flux.Donne(static_cast<unsigned long>(n), reinterpret_cast<unsigned char*>(octets.data())) != n)
            return false;
        texte = UniChaine(octets.data(), UniChaine::kCodageUTF8, static_cast<int>(n));
        return true;
    };

    uint64_t nbFichiers = 0;
    if (!LisEntierCompact(flux, nbFichiers) || nbFichiers > kNbFichiersMax || nbFichiers > reste()) {
        raison = "table des matières";
        return false;
    }
    for (uint64_t i = 0; i < nbFichiers; ++i) {
        uint64_t nbAttributs = 0;
        // Each attribute takes two bytes at least.
        if (!LisEntierCompact(flux, nbAttributs) || nbAttributs > reste() / 2) {
            raison = "table des matières";
            return false;
        }
        AttributsFichier fichier;
        for (uint64_t a = 0; a < nbAttributs; ++a) {
            AttributFichier attribut;
            if (!lisTexte(attribut.monNom) || !lisTexte(attribut.maValeur)) {
                raison = "table des matières";
                return false;
            }
            fichier.AjouteFin(attribut);
        }
        mesFichiers.AjouteFin(fichier);
    }

    uint64_t nbBlocs = 0;
    // Each block takes five bytes at least.
    if (!LisEntierCompact(flux, nbBlocs) || nbBlocs > kNbFichiersMax || nbBlocs > reste() / 5) {
        raison = "données";
        return false;
    }
    for (uint64_t i = 0; i < nbBlocs; ++i) {
        uint64_t n = 0;
        if (!LisEntierCompact(flux, n) || n > kLongueurMax || n + 4 > reste()) {
            raison = "données";
            return false;
        }
        DonneesFichier bloc;
        bloc.monTexte = new char[n + 1];
        bloc.monTexte[n] = 0;
        bloc.maLongueur = n;
        mesDonnees.AjouteFin(bloc);
        unsigned char longueur[4];
        if (flux.Donne(static_cast<unsigned long>(n), reinterpret_cast<unsigned char*>(bloc.monTexte)) != n ||
            flux.Donne(4, longueur) != 4 || LisPetitBoutiste(longueur, 4) != n) {
            raison = "données";
            return false;
        }
    }

    uint64_t nbPositions = 0;
    if (!LisEntierCompact(flux, nbPositions) || nbPositions > kLongueurMax ||
        nbPositions > reste() / kOctetsParEntree) {
        raison = "tableau de suffixes";
        return false;
    }
    const long debut = flux.DonnePosition();
    // Every entry must name a byte of a text: the searches read them without
    // checking again.
    std::unique_ptr<unsigned char[]> lot(new unsigned char[kEntreesParLot * kOctetsParEntree]);
    for (uint64_t k = 0; k < nbPositions; k += kEntreesParLot) {
        const uint64_t nb = std::min(kEntreesParLot, nbPositions - k);
        if (flux.Donne(static_cast<unsigned long>(nb * kOctetsParEntree), lot.get()) != nb * kOctetsParEntree) {
            raison = "tableau de suffixes";
            return false;
        }
        for (uint64_t e = 0; e < nb; ++e) {
            const unsigned char* entree = lot.get() + e * kOctetsParEntree;
            const uint64_t decalage = LisPetitBoutiste(entree, 4);
            const uint64_t noFichier = LisPetitBoutiste(entree + 4, 2);
            if (noFichier >= mesDonnees.DonneTaille() || decalage >= mesDonnees[noFichier].maLongueur) {
                raison = "position hors des données";
                return false;
            }
        }
    }
    monNbPositions = nbPositions;
    monDebutPositions = static_cast<uint64_t>(debut);
    return true;
}

bool IndexationFichiers::LisPosition(uint64_t k, PositionSuffixe& position, unsigned t)
{
    return LisPositions(k, 1, &position, t) == 1;
}

uint64_t IndexationFichiers::LisPositions(uint64_t k, uint64_t n, PositionSuffixe* positions, unsigned t)
{
    if (k >= monNbPositions) return 0;
    n = std::min(n, monNbPositions - k);
    FluxEntree* flux = DonneFlux(t);
    flux->Positionne(static_cast<unsigned long>(monDebutPositions + kOctetsParEntree * k));
    unsigned char lot[kEntreesParLecture * kOctetsParEntree];
    uint64_t lues = 0;
    while (lues < n) {
        const uint64_t nb = std::min(kEntreesParLecture, n - lues);
        const uint64_t octets = flux->Donne(static_cast<unsigned long>(nb * kOctetsParEntree), lot);
        for (uint64_t e = 0; e < octets / kOctetsParEntree; ++e) {
            PositionSuffixe& position = positions[lues + e];
            position.monDecalage = static_cast<uint32_t>(LisPetitBoutiste(lot + e * kOctetsParEntree, 4));
            position.monNoFichier = static_cast<uint16_t>(LisPetitBoutiste(lot + e * kOctetsParEntree + 4, 2));
        }
        lues += octets / kOctetsParEntree;
        if (octets != nb * kOctetsParEntree) break;
    }
    return lues;
}

// ---- Search

uint32_t IndexationFichiers::ChercheBorne(uint32_t lo, uint32_t hi, uint32_t p, const char* cle, unsigned t,
                                          const char* cleSuivante, uint32_t* debutSuivante, uint32_t* finSuivante)
{
    while (lo < hi) {
        const uint32_t m = lo + (hi - lo - 1) / 2;
        PositionSuffixe entree;
        const char* suffixe = nullptr;
        if (LisPosition(m, entree, t) && entree.monNoFichier < mesDonnees.DonneTaille()) {
            const DonneesFichier& bloc = mesDonnees[entree.monNoFichier];
            if (entree.monDecalage < bloc.maLongueur && p < bloc.maLongueur - entree.monDecalage)
                suffixe = bloc.monTexte + entree.monDecalage + p;
        }
        const bool auDessus = suffixe != nullptr && std::strcmp(cle, suffixe) <= 0;
        if (cleSuivante != nullptr) {
            // What this entry tells of the bound of the following key.
            if (auDessus && std::strcmp(cleSuivante, suffixe) <= 0)
                *finSuivante = std::min(*finSuivante, m);
            else
                *debutSuivante = std::max(*debutSuivante, m + 1);
        }
        if (auDessus)
            hi = m;
        else
            lo = m + 1;
    }
    return lo;
}

void IndexationFichiers::EtendsRecherche(const UniChaine& requete, int i, const ListeIntervallesRecherche& entrees,
                                         int options, ListeIntervallesRecherche& sorties, unsigned t, bool etendsMot)
{
    const UniChar q = requete[static_cast<unsigned>(i)];
    ListeT<unsigned short> caracteres;
    caracteres.AjouteFin(q);
    if (options & kOptionAccents) {
        const ListeT<unsigned short> variantes = UniCaractere::DonneVariantesAccents(q);
        for (unsigned long k = 0; k < variantes.DonneTaille(); ++k) caracteres.AjouteFin(variantes[k]);
    }
    if (options & kOptionCasse) {
        const unsigned long avantCasse = caracteres.DonneTaille();
        for (unsigned long k = 0; k < avantCasse; ++k) {
            const ListeT<unsigned short> variantes = UniCaractere::DonneVariantesCasse(caracteres[k]);
            for (unsigned long v = 0; v < variantes.DonneTaille(); ++v) caracteres.AjouteFin(variantes[v]);
        }
    }
    for (unsigned long k = 0; k < caracteres.DonneTaille(); ++k) {
        const std::string s = Encode(caracteres[k], monCodage);
        if (s.empty()) continue;
        // The upper bound: the key with its last byte increased; a last byte
        // 0xFF carries into the one before, and a key of 0xFF bytes alone
        // has no upper bound but the range's end.
        std::string sPlus = s;
        while (!sPlus.empty() && static_cast<unsigned char>(sPlus.back()) == 0xFF) sPlus.pop_back();
        if (!sPlus.empty()) sPlus.back() = static_cast<char>(static_cast<unsigned char>(sPlus.back()) + 1);
        for (unsigned long r = 0; r < entrees.DonneTaille(); ++r) {
            const IntervalleRecherche& intervalle = entrees[r];
            // The entries read for the lower bound narrow the search of the
            // upper one.
            uint32_t debutPlus = intervalle.monDebut, finPlus = intervalle.maFin;
            const uint32_t lo = ChercheBorne(intervalle.monDebut, intervalle.maFin, intervalle.maPosition, s.c_str(), t,
                                             sPlus.empty() ? nullptr : sPlus.c_str(), &debutPlus, &finPlus);
            const uint32_t hi =
                sPlus.empty() ? intervalle.maFin
                              : ChercheBorne(std::max(lo, debutPlus), finPlus, intervalle.maPosition, sPlus.c_str(), t);
            if (lo == hi) continue;
            IntervalleRecherche trouve = intervalle;
            if (etendsMot) trouve.monMot.AjouteFin(q);
            trouve.monDebut = lo;
            trouve.maFin = hi;
            trouve.maPosition = intervalle.maPosition + static_cast<uint32_t>(s.size());
            sorties.AjouteFin(trouve);
        }
    }
}

void IndexationFichiers::ChercheMots(const ListeT<UniChaine>& mots, unsigned long a, unsigned long e, int p,
                                     const ListeIntervallesRecherche& intervalles, int options,
                                     ListeIntervallesRecherche& sortie, unsigned t)
{
    if (a >= e) return;
    // A word that ends here: the ranges are its matches.
    if (mots[a].Longueur() <= p) sortie.AjouteListe(intervalles, false);
    unsigned long b = a;
    while (b < e) {
        if (mots[b].Longueur() <= p) {
            ++b;
            continue;
        }
        // The run of words that share their character p.
        const UniChar c = mots[b][static_cast<unsigned>(p)];
        unsigned long fin = b + 1;
        while (fin < e && mots[fin].Longueur() > p && mots[fin][static_cast<unsigned>(p)] == c) ++fin;
        ListeIntervallesRecherche suivants;
        EtendsRecherche(mots[b], p, intervalles, options, suivants, t, true);
        // While no word of the run ends and all share their next character,
        // the next step would be this one again: the characters are matched
        // here in a loop, so that the depth of recursion grows with the
        // branches of the words' tree and not with their length.
        int q = p + 1;
        while (suivants.DonneTaille() > 0 && PartagentLeCaractere(mots, b, fin, q)) {
            ListeIntervallesRecherche etendus;
            EtendsRecherche(mots[b], q, suivants, options, etendus, t, true);
            suivants = etendus;
            ++q;
        }
        if (suivants.DonneTaille() > 0) {
            ListeIntervallesRecherche trouves;
            ChercheMots(mots, b, fin, q, suivants, options, trouves, t);
            sortie.AjouteListe(trouves, true);
        }
        b = fin;
    }
}

void IndexationFichiers::AjouteSeparateurs(ListeIntervallesRecherche& intervalles, bool avant, unsigned t)
{
    const ListeT<unsigned short>& separateurs = UniCaractere::DonneCarsSeparateurMots();
    ListeIntervallesRecherche resultat;
    for (unsigned long k = 0; k < separateurs.DonneTaille(); ++k) {
        const UniChar c = separateurs[k];
        const std::string s = Encode(c, monCodage);
        if (s.empty()) continue;
        ListeIntervallesRecherche trouves;
        EtendsRecherche(UniChaine(&c, 1), 0, intervalles, 0, trouves, t, false);
        for (unsigned long r = 0; r < trouves.DonneTaille(); ++r) {
            IntervalleRecherche intervalle = trouves[r];
            if (avant)
                intervalle.monAvant = static_cast<uint16_t>(s.size());
            else
                intervalle.monApres = static_cast<uint16_t>(s.size());
            resultat.AjouteSansDouble(intervalle);
        }
    }
    intervalles = resultat;
}

void IndexationFichiers::ChercheOccurrences(const ListeT<UniChaine>& mots,
                                            TableHache<UniChaine, Occurrences>& collecteur, unsigned long maximum,
                                            int options, unsigned t)
{
    ListeIntervallesRecherche premiere;
    IntervalleRecherche tout;
    tout.maFin = static_cast<uint32_t>(monNbPositions);
    premiere.AjouteFin(tout);
    if (options & (kOptionMotEntier | kOptionDebutMot)) AjouteSeparateurs(premiere, true, t);

    ListeIntervallesRecherche resultats;
    ChercheMots(mots, 0, mots.DonneTaille(), 0, premiere, options, resultats, t);
    if (options & (kOptionMotEntier | kOptionFinMot)) AjouteSeparateurs(resultats, false, t);

    if (maximum == 0) return;
    std::vector<PositionSuffixe> entrees;
    for (unsigned long r = 0; r < resultats.DonneTaille(); ++r) {
        const IntervalleRecherche& intervalle = resultats[r];
        // A match longer than its 16-bit length can tell is not reported
        // with a wrong length.
        if (intervalle.maPosition - intervalle.monApres - intervalle.monAvant > 0xFFFF) continue;
        Occurrences& occurrences = collecteur[intervalle.monMot];
        if (occurrences.DonneTaille() >= maximum) continue;
        // The entries of the range, as many as the word may still take.
        const uint64_t n =
            std::min<uint64_t>(intervalle.maFin - intervalle.monDebut, maximum - occurrences.DonneTaille());
        entrees.resize(n);
        entrees.resize(LisPositions(intervalle.monDebut, n, entrees.data(), t));
        for (const PositionSuffixe& entree : entrees) {
            PositionSuffixe occurrence;
            occurrence.monDecalage = entree.monDecalage + intervalle.monAvant;
            occurrence.maLongueur =
                static_cast<uint16_t>(intervalle.maPosition - intervalle.monApres - intervalle.monAvant);
            occurrence.monNoFichier = entree.monNoFichier;
            // The range of a damaged index (its suffixes out of order) may
            // hold entries the word does not match, too near their text's
            // end for it: those are no occurrence.
            if (occurrence.monNoFichier >= mesDonnees.DonneTaille() ||
                uint64_t{occurrence.monDecalage} + occurrence.maLongueur >
                    mesDonnees[occurrence.monNoFichier].maLongueur)
                continue;
            occurrences.AjouteFin(occurrence);
        }
    }
}

void IndexationFichiers::Cherche(const ListeT<UniChaine>& mots, ResultatsCorpus& resultats, unsigned long maximum,
                                 int options, unsigned t)
{
    resultats.Vide();
    TableHache<UniChaine, Occurrences> collecteur(113, 0.8f);
    if (mots.DonneTaille() > 0) ChercheOccurrences(mots, collecteur, maximum, options, t);

    using ParFichier = TableHache<uint16_t, Occurrences>;
    TableHache<UniChaine, std::shared_ptr<ParFichier>> parMot(113, 0.8f);
    collecteur.PourChaqueElement([&](const UniChaine& mot, const Occurrences& occurrences) {
        if (occurrences.DonneTaille() == 0) return;
        std::shared_ptr<ParFichier>& place = parMot[mot];
        if (!place) place = std::make_shared<ParFichier>(113, 0.8f);
        const std::shared_ptr<ParFichier> fichiers = place;
        // Occurrences of one file often follow one another: its list is
        // looked up again only when the file changes (a look-up may move the
        // lists of the table).
        Occurrences* liste = nullptr;
        uint16_t noFichier = 0;
        for (unsigned long i = 0; i < occurrences.DonneTaille(); ++i) {
            if (liste == nullptr || occurrences[i].monNoFichier != noFichier) {
                noFichier = occurrences[i].monNoFichier;
                liste = &(*fichiers)[noFichier];
            }
            liste->AjouteFin(occurrences[i]);
        }
    });
    const AttributsFichier sansAttribut;
    parMot.PourChaqueElement([&](const UniChaine& mot, const std::shared_ptr<ParFichier>& fichiers) {
        resultats.AjouteMot(mot);
        fichiers->PourChaqueElement([&](uint16_t noFichier, const Occurrences& occurrences) {
            resultats.AjouteFichier(noFichier < mesFichiers.DonneTaille() ? mesFichiers[noFichier] : sansAttribut);
            for (unsigned long i = 0; i < occurrences.DonneTaille(); ++i) resultats.AjouteOccurrence(occurrences[i]);
        });
    });
}

void IndexationFichiers::ChercheTexte(const UniChaine& texte, ResultatsCorpus& resultats, unsigned long maximum,
                                      int options, unsigned t)
{
    ListeT<UniChaine> mots;
    mots.AjouteFin(texte);
    Cherche(mots, resultats, maximum, options, t);
}

// ---- Texts

const char* IndexationFichiers::DonneTexte(const PositionSuffixe& position, uint64_t& reste) const
{
    reste = 0;
    if (position.monNoFichier >= mesDonnees.DonneTaille()) return nullptr;
    const DonneesFichier& bloc = mesDonnees[position.monNoFichier];
    if (position.monDecalage > bloc.maLongueur) return nullptr;
    reste = bloc.maLongueur - position.monDecalage;
    return bloc.monTexte + position.monDecalage;
}

UniChaine IndexationFichiers::DonneContexte(const PositionSuffixe& position, uint64_t avant, uint64_t fenetre,
                                            int& avantMot, int& mot) const
{
    avantMot = mot = 0;
    if (position.monNoFichier >= mesDonnees.DonneTaille()) return UniChaine();
    const DonneesFichier& bloc = mesDonnees[position.monNoFichier];
    const uint64_t decalage = std::min<uint64_t>(position.monDecalage, bloc.maLongueur);
    const uint64_t avantBorne = std::min<uint64_t>(avant, INT_MAX);
    const uint64_t debut = decalage > avantBorne ? decalage - avantBorne : 0;
    // A text decoded at once holds at most INT_MAX bytes.
    const uint64_t fin = std::min<uint64_t>({bloc.maLongueur, debut + std::min<uint64_t>(fenetre, INT_MAX)});
    const uint64_t finMot = std::min<uint64_t>(bloc.maLongueur, decalage + position.maLongueur);
    const auto codage = static_cast<UniChaine::eCodage>(monCodage);
    auto decode = [&](uint64_t de, uint64_t a) {
        return a > de ? UniChaine(bloc.monTexte + de, codage, static_cast<int>(a - de)) : UniChaine();
    };
    avantMot = decode(debut, decalage).Longueur();
    mot = decode(decalage, finMot).Longueur();
    return decode(debut, std::max(debut, fin));
}

}  // namespace bdx
