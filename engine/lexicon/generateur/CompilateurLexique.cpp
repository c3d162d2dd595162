/*
 * Drives the building of the French lexicon in memory and formats its report. Lis comes first,
 * then the optional readers for semantic sources, cities and frequencies, and last Analyse, which
 * uses whatever they have loaded. Analyse fills the lexicon, lays traits and values on it, then
 * derives verbs, nominals, classes, definitions and cooccurrences from the finished lexemes. Each
 * stage adds its counts to monRapport, and RapportCompilation::Texte turns them into text without
 * computing anything of the lexicon itself.
 */
#include "engine/lexicon/generateur/CompilateurLexique.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <sstream>

#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"

void CompilateurLexique::Lis(const std::string& cheminAff, const std::string& cheminDic,
                             const std::string& dossierCorrespondances)
{
    mesCorrespondances.Lis(dossierCorrespondances);
    mesVerbes.LisModelesPersonnels(dossierCorrespondances + "/modeles-personnels.txt");
    mesConstructionsCooc.Lis(dossierCorrespondances);
    monLecteur.LisAffixes(cheminAff);
    monLecteur.LisDictionnaire(cheminDic);
    // The path is kept because Analyse hands it to TermineVerbes long after the reading is over.
    monCheminDictionnaire = cheminDic;
    mesSememes.LisRevision(dossierCorrespondances + "/semantique-exclusions.txt");
}

void CompilateurLexique::LisSourcesSemantiques(const std::string& partage)
{
    const auto debut = std::chrono::steady_clock::now();
    mesSourcesSemantiques.LisIcu(mesSememes, partage);
    mesSourcesSemantiques.LisIsoCodes(mesSememes, partage);
    // The time is added, not assigned: this step, the cities and the later application of the
    // sememes share one total in the report.
    monRapport.secondesSemantique += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

void CompilateurLexique::LisVilles(const std::string& dossierPaquet)
{
    const auto debut = std::chrono::steady_clock::now();
    mesSourcesSemantiques.LisVilles(mesSememes, dossierPaquet);
    // Clearing the flag removes the "cities: none" line from the report. It is reached only if the
    // reading did not throw.
    monRapport.sansVilles = false;
    monRapport.secondesSemantique += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

void CompilateurLexique::LisFrequences(const std::string& dossierPaquet)
{
    const auto debut = std::chrono::steady_clock::now();
    // The pointer itself is the switch: while it is null, Analyse skips the frequency classes and
    // passes null to the stages that can use frequencies.
    mesFrequences = std::make_unique<FrequencesLexique>();
    mesFrequences->LisPaquet(dossierPaquet);
    monRapport.frequences.secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// The order of the stages matters. Entries come first, then traits and values, which need lexemes
// to attach to, then the verb and nominal analysis, which copies what it finds. A trait or form
// added after its consumer has run would not reach that consumer.
void CompilateurLexique::Analyse()
{
    monLexique = std::make_unique<LexiqueSource>(mesCorrespondances);
    ExpanseurHunspell expanseur(monLecteur);
    expanseur.ExpanseTout([&](const FormeExpansee& f) { monLexique->Ajoute(f); });
    // The punctuation signs of our own data, each its own lemma.
    for (const SignePonctuation& p : mesCorrespondances.DonneSignesPonctuation()) {
        // A sign goes through the same Ajoute as the dictionary's forms, so it is dressed up as an
        // expanded form with a single "po:" tag, and nbMorphoEntree says that this one tag belongs
        // to the entry.
        FormeExpansee f;
        DecodeUtf8(p.forme, f.forme);
        f.lemme = f.forme;
        f.morpho = {"po:" + p.etiquette};
        f.nbMorphoEntree = 1;
        monLexique->Ajoute(f);
    }
    // The placeholder lexemes of our own (known lexemes "zz...").
    for (const LexieConnue& k : mesCorrespondances.DonneLexiesConnues()) {
        if (!k.EstEntreePropre()) continue;
        const std::string& chemin = mesCorrespondances.DonneCheminLexiesConnues();
        // Category 151 is the verb category. A placeholder has only a lemma and a category, which
        // is not enough to conjugate, so the build stops with the line at fault.
        if (k.categorie == 151)
            throw ErreurSourceLexique(chemin, k.ligne, "a verb placeholder needs conjugation data of its own");
        // A false result means that the lexeme is already there. It is an error rather than a
        // merge, since a placeholder must not coincide with a real entry.
        if (!monLexique->AjouteEntreePropre(k.lemme, k.categorie))
            throw ErreurSourceLexique(chemin, k.ligne, "a placeholder that the dictionary gives");
        ++monRapport.substitutsPropres;
    }
    monRapport.signesPropres = static_cast<int>(mesCorrespondances.DonneSignesPonctuation().size());
    // The grammatical words of our own; the lines whose form is absent.
    monRapport.lignesGrammaticales = static_cast<int>(mesCorrespondances.DonneMotsGrammaticaux().size());
    for (const LectureMotGrammatical& l : mesCorrespondances.DonneMotsGrammaticaux())
        if (l.etiquette == "-") ++monRapport.entreesGrammaticalesPropres;
    for (const LectureMotGrammatical* l : monLexique->TermineMotsGrammaticaux()) {
        const std::string forme = EncodeUtf8(ConvertisseurMacRoman::VersUnicode(l->forme));
        auto& absentes = monRapport.formesGrammaticalesAbsentes;
        // Several lines can concern the same form. The linear search reports it once and keeps the
        // order in which the forms were met, which a set would lose.
        if (std::find(absentes.begin(), absentes.end(), forme) == absentes.end()) absentes.push_back(forme);
    }
    for (const TraitsLexie& t : mesCorrespondances.DonneTraitsLexies()) {
        if (!monLexique->AjouteTraits(t)) {
            ++monRapport.traitsLexiesAbsentes;
        } else {
            // The comparison adds 1 or 0. Only traits that found their lexeme are counted, so the
            // months and colours reported are those present in the lexicon.
            monRapport.mois += t.semantique == 1711;
            monRapport.couleurs += t.semantique == 1547;
        }
    }
    AppliqueClassesNoms();
    // The values of the number words, once the traits are given.
    for (const ValeurNombre& v : mesCorrespondances.DonneValeursNombres()) {
        if (monLexique->MetsValeurNombre(v))
            ++monRapport.valeursNombres;
        else
            monRapport.valeursNombresAbsentes.push_back(EncodeUtf8(ConvertisseurMacRoman::VersUnicode(v.lemme)));
    }
    // A multiplier word without its value would have none.
    for (const TraitsLexie& t : mesCorrespondances.DonneTraitsLexies()) {
        // This check has to follow the loop that sets the values, since a value of 0 is read as
        // "none given". A lexeme missing from the lexicon is passed over here.
        if (std::find(t.traits.begin(), t.traits.end(), 1220) == t.traits.end()) continue;
        const LexemeSource* lx = monLexique->Cherche(t.lemme, t.categorie);
        if (lx != nullptr && lx->valeur == 0)
            throw ErreurSourceLexique(mesCorrespondances.DonneCheminTraitsLexies(), t.ligne,
                                      "trait 1220 without a value in valeurs-nombres.txt");
    }
    // Elision: 1230 refused, 1229 optional, on every lexeme of the lemma.
    const auto elisions = [&](const std::vector<LemmeElision>& lemmes, int16_t trait, int& trouves,
                              std::vector<std::string>& absents) {
        // The counter goes up by one for each lemma, however many lexemes received the trait. A
        // lemma that reached none is listed by name, converted from Mac Roman to UTF-8 for the
        // report.
        for (const LemmeElision& l : lemmes) {
            if (monLexique->AjouteTraitLemme(l.lemme, l.categorie, trait) > 0)
                ++trouves;
            else
                absents.push_back(EncodeUtf8(ConvertisseurMacRoman::VersUnicode(l.lemme)));
        }
    };
    elisions(mesCorrespondances.DonneElisionsRefusees(), 1230, monRapport.elisionsRefusees,
             monRapport.elisionsRefuseesAbsentes);
    elisions(mesCorrespondances.DonneElisionsFacultatives(), 1229, monRapport.elisionsFacultatives,
             monRapport.elisionsFacultativesAbsentes);
    // The mood that a word requires of the clause it introduces.
    for (const ModeIntroducteur& m : mesCorrespondances.DonneModesIntroducteurs()) {
        int trouves = 0;
        for (int16_t trait : m.traits) trouves = monLexique->AjouteTraitLemme(m.lemme, m.categorie, trait);
        if (trouves > 0)
            ++monRapport.modesIntroducteurs;
        else
            monRapport.modesIntroducteursAbsents.push_back(EncodeUtf8(ConvertisseurMacRoman::VersUnicode(m.lemme)));
    }
    // The senses of the places, languages, units and currencies, and those
    // of the common nouns' classes.
    {
        const auto debut = std::chrono::steady_clock::now();
        // Everything handed to mesSememes must be there by now, including the senses that
        // AppliqueClassesNoms added above. A sense added later would miss this pass.
        mesSememes.Applique(*monLexique);
        monRapport.semantique = mesSememes.Texte();
        monRapport.secondesSemantique +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    }
    // The verbs are finished before mesVerbes.Analyse, which copies the form codes into its class
    // lists and would not see a later change.
    monLexique->TermineVerbes(monCheminDictionnaire);
    monRapport.casseGardee = monLexique->TermineCasseGardee();
    // The expander's counters are complete only once ExpanseTout has returned, which is why the
    // object lives on to this point.
    monRapport.expansion = expanseur.DonneCompteurs();
    monRapport.source = monLexique->DonneCompteurs();

    // From here on, lexemes are identified by address in the verb index, the nominal map and the
    // known-code map. The lexicon must therefore not be rebuilt, nor its lexemes moved, while
    // those are in use.
    mesVerbes.Analyse(*monLexique);
    for (const ModelePersonnel& m : mesVerbes.DonneModelesPersonnels())
        if (m.trouve == nullptr) ++monRapport.modelesPersonnelsAbsents;
    for (const VerbeCompile& v : mesVerbes.DonneVerbes()) {
        ++monRapport.verbes;
        monRapport.radicauxVerbes += static_cast<long>(v.radicaux.size());
        monRapport.formesVerbalesEntieres += v.nbFormesEntieres;
    }
    monRapport.modeles = mesVerbes.DonneNbModeles();
    monRapport.ensembles = mesVerbes.DonneNbEnsembles();

    for (const auto& [cle, lx] : monLexique->DonneLexemes()) {
        ++monRapport.lexemes;
        // Only forms of categories 108 to 113 with a person from 1 to 3 are counted. The range
        // test also keeps the index inside the slots that the report prints.
        if (lx.categorie >= 108 && lx.categorie <= 113)
            for (const FormeSource& f : lx.formes)
                if (f.personne >= 1 && f.personne <= 3) ++monRapport.personnes[static_cast<std::size_t>(f.personne)];
        for (int16_t t : lx.traits)
            if (t == 1064 || t == 1066 || t == 1067 || t == 1068 || t == 1072) ++monRapport.traitsDeterminants[t];
        if (!lx.EstFlechi()) continue;
        NominalCompile n = AnalyseurNominal::Analyse(lx);
        if (n.parRadical)
            ++monRapport.nominauxParRadical;
        else
            ++monRapport.nominauxFormesEntieres;
        mesNominaux.emplace(&lx, n);
    }
    // The known lexemes: the rows the dictionary lacks, the codes that share
    // a lexeme, the fixed readings left without one.
    const std::vector<LexieConnue>& connues = mesCorrespondances.DonneLexiesConnues();
    monRapport.lexiesConnues = static_cast<int>(connues.size());
    monRapport.candidatsLexies = static_cast<int>(mesCorrespondances.DonneCodesCandidats().size());
    // Groups the known codes by the lexeme they resolve to. If rows 12 and 40 lead to the same
    // lexeme, its vector becomes 12, 40 and the report shows "12+40".
    std::map<const LexemeSource*, std::vector<int>> codesParLexeme;
    std::vector<const LexemeSource*> ordre;
    std::set<int> attribues;
    for (const LexieConnue& k : connues) {
        const LexemeSource* lx = monLexique->Cherche(k.lemme, k.categorie);
        if (lx == nullptr) {
            ++monRapport.lexiesConnuesAbsentes;
            monRapport.codesLexiesAbsentes.push_back(k.code);
            continue;
        }
        attribues.insert(k.code);
        std::vector<int>& codes = codesParLexeme[lx];
        // An empty vector marks the first time a lexeme is met. The separate order list is needed
        // because the map is sorted by address, which can differ from run to run.
        if (codes.empty()) ordre.push_back(lx);
        codes.push_back(k.code);
    }
    for (const LexemeSource* lx : ordre)
        if (codesParLexeme[lx].size() > 1) monRapport.codesPartages.push_back(codesParLexeme[lx]);
    // The set merges the codes of absent rows with the candidate codes that no row assigned,
    // dropping duplicates and putting them in ascending order.
    std::set<int> sansEntree;
    for (int code : monRapport.codesLexiesAbsentes) sansEntree.insert(code);
    for (int code : mesCorrespondances.DonneCodesCandidats())
        if (!attribues.count(code)) sansEntree.insert(code);
    // Only codes from 1 to 369 count as fixed readings. Codes outside that range are left out of
    // this list even when they have no entry.
    for (int code : sansEntree)
        if (code >= 1 && code <= 369) monRapport.motsEternelsSansEntree.push_back(code);
    if (mesFrequences) {
        const auto debut = std::chrono::steady_clock::now();
        mesClasses = mesFrequences->Attribue(*monLexique, monRapport.frequences);
        monRapport.frequences.secondes +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        // The commonest nouns that classes-noms.txt lacks.
        RapportClassesNoms& r = monRapport.classesNoms;
        // Records that a ranking took place, so that the report can tell "none missing" from "not
        // ranked".
        r.classes = true;
        std::set<std::string> listes;
        for (const ClassesNom& c : mesCorrespondances.DonneClassesNoms()) listes.insert(c.lemme);
        const auto noms = mesFrequences->ClasseNomsCommuns(*monLexique);
        // The ranking may be shorter than kNbNomsClasses, so both bounds are tested, and
        // r.premiers holds the number of nouns really examined.
        for (std::size_t i = 0; i < noms.size() && i < static_cast<std::size_t>(kNbNomsClasses); ++i) {
            ++r.premiers;
            if (listes.count(noms[i].first->lemme) == 0)
                r.nonListes.push_back(EncodeUtf8(ConvertisseurMacRoman::VersUnicode(noms[i].first->lemme)));
        }
    }
    // The definitions of our own, checked against the lexicon and its
    // work list.
    if (mesFrequences) {
        // The ranking is a local passed by address, so it is valid only for the duration of this
        // call.
        const auto classement = mesFrequences->ClasseLexemes(*monLexique, DefinitionsLexique::DonneCategories());
        mesDefinitions.Compile(*monLexique, &classement, mesFrequences.get());
    } else {
        // Without frequencies there is no work list to compare with, and the definitions are
        // compiled against the lexicon alone.
        mesDefinitions.Compile(*monLexique, nullptr);
    }
    const auto debutCooc = std::chrono::steady_clock::now();
    mesCooccurrences.Construis(*monLexique, mesFrequences.get());
    monRapport.cooccurrences = mesCooccurrences.DonneRapport();
    // The time is set after the report is copied, because that assignment replaces the whole
    // structure and would wipe out an earlier value.
    monRapport.cooccurrences.secondes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debutCooc).count();
}

// Runs after the dictionary has been expanded, since the nouns must exist, and before
// mesSememes.Applique, which spreads the senses queued here.
void CompilateurLexique::AppliqueClassesNoms()
{
    // Each line gives its noun the plain trait 372 of a trade, and hands
    // the semantic traits of its senses to the sememe writer: one sense a
    // code, merged with those of the other sources (a unit of ICU's).
    RapportClassesNoms& r = monRapport.classesNoms;
    for (const ClassesNom& c : mesCorrespondances.DonneClassesNoms()) {
        ++r.lignes;
        // Lines are counted before the lookup, so a noun that the dictionary lacks still appears
        // among the reviewed nouns and, if it has no code, among those without one.
        if (c.codes.empty()) ++r.sansCode;
        LexemeSource* lx = monLexique->ChercheModifiable(c.lemme, 45);
        if (lx == nullptr) {
            r.absents.push_back(EncodeUtf8(ConvertisseurMacRoman::VersUnicode(c.lemme)));
            continue;
        }
        if (c.AFonction()) {
            // The lexeme may already carry 372, for instance from the traits file, so it is added
            // only when missing. The count below goes up in both cases, as it counts nouns of the
            // class and not traits added.
            if (std::find(lx->traits.begin(), lx->traits.end(), 372) == lx->traits.end()) lx->traits.push_back(372);
            ++r.parCode[372];
        }
        const std::string lemme = EncodeUtf8(ConvertisseurMacRoman::VersUnicode(c.lemme));
        for (int16_t code : c.TraitsSemantiques()) {
            // The sememe writer is given the lemma in UTF-8, not the Mac Roman text used for the
            // lookup, with 45 as the same noun category.
            mesSememes.Ajoute(lemme, 45, static_cast<uint16_t>(code), kSourceClassesNoms);
            ++r.parCode[code];
        }
    }
}

// Formats fields that others have filled. Analyse sets the lexicon counts but not the file sizes,
// the entries written, the headwords, the definitions text, the synonyms text or the total time,
// so those must be stored before this is called or they print as they stand.
std::string RapportCompilation::Texte() const
{
    std::ostringstream o;
    o << "Lexicon compiler report\n";
    o << "dictionary entries: " << expansion.entrees << "\n";
    o << "  forbidden entries skipped: " << expansion.interdites << "\n";
    o << "  elided forms left to the engine (prefix rule applications): " << expansion.elisionsIgnorees << "\n";
    o << "  forms with an attached pronoun left to the engine: " << expansion.pronomsAttaches << "\n";
    o << "  circumfix forms without their partner: " << expansion.circonfixesIncomplets << "\n";
    o << "expanded forms: " << source.formesRecues << "\n";
    o << "(form, lexeme) pairs kept: " << source.formesGardees << "\n";
    // The total is the sum of the six refusal counters printed below it, so a new reason for
    // refusal has to be added both here and as a line of its own.
    long sautees = source.refusMacRomanForme + source.refusMacRomanLemme + source.refusOctetReserve +
                   source.refusEtiquette + source.refusSansCategorie + source.refusVerbeSansCode;
    o << "forms skipped: " << sautees << "\n";
    o << "  not writable in Mac Roman (form): " << source.refusMacRomanForme << "\n";
    o << "  not writable in Mac Roman (lemma): " << source.refusMacRomanLemme << "\n";
    o << "  holding a byte the lexicon reserves: " << source.refusOctetReserve << "\n";
    o << "  refused tag: " << source.refusEtiquette << "\n";
    o << "  no category: " << source.refusSansCategorie << "\n";
    o << "  verb form without a form code: " << source.refusVerbeSansCode << "\n";
    if (!source.caracteresAbsents.empty()) {
        o << "  characters Mac Roman lacks (forms):";
        for (const auto& [c, n] : source.caracteresAbsents) o << " " << EncodeUtf8(c) << "=" << n;
        o << "\n";
    }
    if (!source.etiquettesInconnues.empty()) {
        o << "  tags the mapping files do not name (forms):";
        for (const auto& [t, n] : source.etiquettesInconnues) o << " " << t << "=" << n;
        o << "\n";
    }
    o << "lexemes: " << lexemes << "\n";
    o << "verbs: " << verbes << ", stems: " << radicauxVerbes << ", forms kept whole: " << formesVerbalesEntieres
      << "\n";
    o << "verb models: " << modeles << ", sets of form codes: " << ensembles
      << ", personal models without their verb: " << modelesPersonnelsAbsents << "\n";
    o << "inflected lexemes by stem: " << nominauxParRadical << ", with whole forms: " << nominauxFormesEntieres
      << "\n";
    // The report stores the rows and the absent ones, and the assigned number is their difference:
    // 100 rows with 3 absent print "97 of 100".
    o << "known lexemes assigned: " << lexiesConnues - lexiesConnuesAbsentes << " of " << lexiesConnues
      << " rows (rows absent from the dictionary:";
    if (codesLexiesAbsentes.empty()) o << " none";
    // The lists of this report share this idiom: the first item gets a different lead from the
    // following ones, so no comma is left hanging at either end.
    for (std::size_t i = 0; i < codesLexiesAbsentes.size(); ++i) o << (i ? ", " : " ") << codesLexiesAbsentes[i];
    o << ")\n";
    o << "candidates left as comments: " << candidatsLexies << "\n";
    o << "codes sharing a lexeme:";
    if (codesPartages.empty()) o << " none";
    for (std::size_t i = 0; i < codesPartages.size(); ++i) {
        o << (i ? ", " : " ");
        // Codes of one lexeme are joined by "+" and the groups by commas, so the groups 12, 40 and
        // 7, 9 print as "12+40, 7+9".
        for (std::size_t j = 0; j < codesPartages[i].size(); ++j) o << (j ? "+" : "") << codesPartages[i][j];
    }
    o << "\n";
    o << "entries of our own: signs " << signesPropres << ", placeholders " << substitutsPropres << "\n";
    o << "fixed readings without an entry:";
    if (motsEternelsSansEntree.empty()) o << " none";
    for (std::size_t i = 0; i < motsEternelsSansEntree.size(); ++i) o << (i ? ", " : " ") << motsEternelsSansEntree[i];
    o << "\n";
    o << "lexemes of traits-lexies.txt not in the lexicon: " << traitsLexiesAbsentes << "\n";
    o << "lexemes that keep their case (1420): " << casseGardee << "\n";
    o << "number words with a value: " << valeursNombres << " (absent:";
    if (valeursNombresAbsentes.empty()) o << " none";
    for (std::size_t i = 0; i < valeursNombresAbsentes.size(); ++i) o << (i ? ", " : " ") << valeursNombresAbsentes[i];
    o << ")\n";
    o << "grammatical-word lines: " << lignesGrammaticales << " (readings replaced: " << source.lecturesRemplacees
      << ", entries of our own: " << entreesGrammaticalesPropres
      << ", forms absent: " << formesGrammaticalesAbsentes.size();
    for (std::size_t i = 0; i < formesGrammaticalesAbsentes.size(); ++i)
        o << (i ? ", " : " -- ") << formesGrammaticalesAbsentes[i];
    o << ")\n";
    o << "readings whose category changed:";
    if (source.changementsCategorie.empty()) o << " none";
    // The key is a pair of categories, old then new, and the value is the number of readings.
    // Iterators are used so that the first entry can be recognised.
    for (auto it = source.changementsCategorie.begin(); it != source.changementsCategorie.end(); ++it)
        o << (it == source.changementsCategorie.begin() ? " " : ", ") << it->first.first << "\u2192" << it->first.second
          << " " << it->second;
    o << "\n";
    o << "pronoun readings with a person: first " << personnes[1] << ", second " << personnes[2] << ", third "
      << personnes[3] << "\n";
    o << "determiner kind traits:";
    // The list of traits is fixed here so that one never met still prints, as 0. It must match the
    // traits that Analyse counts.
    for (int16_t t : {1064, 1066, 1067, 1068, 1072}) {
        auto it = traitsDeterminants.find(t);
        o << (t == 1064 ? " " : ", ") << t << " " << (it == traitsDeterminants.end() ? 0 : it->second);
    }
    o << "\n";
    o << "forms moved to another lemma: " << source.formesDeplacees << "\n";
    o << "verbs with constructions: transitive " << source.verbesTransitifs << ", intransitive "
      << source.verbesIntransitifs << ", indirect without \u00ab\u00e0\u00bb/\u00abde\u00bb " << source.verbesIndirects
      << ", pronominal " << source.verbesPronominaux << ", impersonal " << source.verbesImpersonnels
      << ", auxiliary \u00eatre " << source.verbesEtre << ", \u00eatre or avoir " << source.verbesEtreOuAvoir
      << ", copula " << source.verbesCopules << "\n";
    o << "verbs whose entries' tags were merged: " << source.verbesEtiquettesFusionnees << "\n";
    // Finishes a line begun by the caller, newline included, so each use must follow the count
    // that it completes.
    const auto absents = [&](const std::vector<std::string>& v) {
        o << " (absent: ";
        if (v.empty()) o << "none";
        for (std::size_t i = 0; i < v.size(); ++i) o << (i ? ", " : "") << v[i];
        o << ")\n";
    };
    o << "lemmas refusing elision: " << elisionsRefusees;
    absents(elisionsRefuseesAbsentes);
    o << "optional elision: " << elisionsFacultatives;
    absents(elisionsFacultativesAbsentes);
    o << "words requiring a mood: " << modesIntroducteurs;
    absents(modesIntroducteursAbsents);
    o << "months, colours: " << mois << ", " << couleurs << "\n";
    o << "classes of common nouns: " << classesNoms.lignes << " nouns reviewed, " << classesNoms.sansCode
      << " without a code;";
    // Walks the known codes rather than the map, which keeps the columns constant: a code that no
    // noun received shows 0.
    for (int16_t code : ClassesNom::kCodes) {
        auto it = classesNoms.parCode.find(code);
        o << " " << code << " " << (it == classesNoms.parCode.end() ? 0 : it->second);
    }
    o << "\n";
    o << "  lemmas that are no noun of the dictionary: " << classesNoms.absents.size();
    for (std::size_t i = 0; i < classesNoms.absents.size(); ++i) o << (i ? ", " : " -- ") << classesNoms.absents[i];
    o << "\n";
    if (!classesNoms.classes) {
        o << "  commonest nouns not listed: not ranked (no word frequencies)\n";
    } else {
        o << "  of the " << classesNoms.premiers << " commonest nouns, not listed: " << classesNoms.nonListes.size();
        for (std::size_t i = 0; i < classesNoms.nonListes.size(); ++i)
            o << (i ? ", " : " -- ") << classesNoms.nonListes[i];
        o << "\n";
    }
    if (!frequences.presentes) {
        o << "word frequencies: none (built with ELVORIN_SANS_FREQUENCES=ON): every lexeme has class 0\n";
    } else {
        o << "word frequencies: " << FrequencesLexique::kPaquet << " " << FrequencesLexique::kVersion << ", "
          << FrequencesLexique::kListes[0] << " " << frequences.entrees[0] << " entries, "
          << FrequencesLexique::kListes[1] << " " << frequences.entrees[1] << " entries, not writable in Mac Roman "
          << frequences.refusMacRoman << "\n";
        o << "  forms of the lists found in the lexicon: " << frequences.formesTrouvees
          << ", not found: " << frequences.formesAbsentes;
        for (std::size_t i = 0; i < frequences.absentesFrequentes.size(); ++i)
            o << (i ? ", " : " (the most frequent: ") << frequences.absentesFrequentes[i];
        // The opening parenthesis is written only with the first item, so it is closed only when
        // the list is not empty.
        o << (frequences.absentesFrequentes.empty() ? "\n" : ")\n");
        o << "  lexemes with a class: " << frequences.lexemesAvecClasse << " of " << frequences.lexemes << "\n";
        o << "  classes by tens:";
        // The first group starts at 1, as class 0 means no class: index 0 prints "1-9", index 1
        // prints "10-19" and index 3 prints "30-39".
        for (std::size_t i = 0; i < frequences.parDizaines.size(); ++i)
            o << (i ? ", " : " ") << (i == 0 ? 1 : 10 * i) << "-" << 10 * i + 9 << " " << frequences.parDizaines[i];
        o << "\n";
        o << "  frequency step: " << frequences.secondes << " s\n";
    }
    // This text is inserted as it was built by mesSememes.Texte, with no newline added, so it has
    // to bring its own line ends.
    o << semantique;
    if (sansVilles) o << "  cities: none (built with ELVORIN_SANS_VILLES=ON or without the package)\n";
    o << "  sememe step: " << secondesSemantique << " s\n";
    o << cooccurrences.Texte();
    o << "entries written: " << formesEcrites << "\n";
    o << "Zaduzodu.psi: " << tailleLexique << " bytes\n";
    o << "Zaduzodu.tables: " << tailleTables << " bytes\n";
    o << "Le Carnet Vobel.psi: " << tailleCarnet << " bytes, " << vedettes << " headwords, " << vedettesRefusees
      << " too long to code\n";
    o << definitions;
    // The whole block depends on the flag, so a build that did not write the word lists says
    // nothing of them instead of printing zeros.
    if (listesMots.ecrit) {
        const RapportListesMots& l = listesMots;
        o << "word lists of the dictionaries:\n";
        o << "  " << EcrivainListesMots::kNomPrincipal << ": " << l.mots << " words, " << l.etats << " states, "
          << l.transitions << " transitions, " << l.enregistrements << " records, " << l.taille03 << " bytes\n";
        o << "  records by category:";
        for (const auto& [categorie, n] : l.enregistrementsParCategorie) o << " " << categorie << "=" << n;
        o << "\n";
        o << "  " << EcrivainListesMots::kNomAnagrammes << ": " << l.cles << " keys, " << l.etatsCles << " states, "
          << l.transitionsCles << " transitions, " << l.taille09 << " bytes\n";
        // With the two spelling dictionaries, the report gives the lemmas proper to each.
        // Otherwise it gives the number of records marked as valid for both.
        if (l.orthographes)
            o << "  spellings (hunspell-fr-classical, hunspell-fr-revised): lemmas of the classical list only "
              << l.lemmesClassiques << ", of the rectified list only " << l.lemmesRectifies << "\n";
        else
            o << "  spellings: every record has both (" << l.sansOrthographes << ")\n";
        o << "  word lists step: " << l.secondes << " s\n";
    }
    if (tableHasard.ecrit) {
        // The position in this array is the class number, so the names must stay in the order of
        // parClasse, and the loop bound of 8 must follow any change to either.
        static const char* const kNoms[] = {"family names", "first names", "countries",  "regions and islands",
                                            "towns (4)",    "towns (5)",   "rare words", "common words"};
        o << "random-word table Zaduzodu.hasard: " << tableHasard.entrees << " lexemes, " << tableHasard.taille
          << " bytes; by class:";
        for (int k = 0; k < 8; ++k)
            o << (k == 0 ? " " : ", ") << k << " " << kNoms[k] << "="
              << tableHasard.parClasse[static_cast<std::size_t>(k)];
        o << "\n  (towns: the lexicon cannot tell a town of France from another, classes 4 and 5 hold every town)\n";
    }
    // Like the other prepared texts, this one goes in unchanged. If it is empty, the report passes
    // straight on to the compile time.
    o << synonymes;
    o << "compile time: " << secondes << " s\n";
    return o.str();
}
