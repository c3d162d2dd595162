#pragma once
// The other desktop's publishing and office programs: hosts that exist on
// no Linux machine, kept as descriptions so that the catalogue is whole
// (the search never finds them here). Each is a plain configuration of the
// builder, one row of a table: its recognition, and how its connector is
// installed, by family:
// - the drawing, copy-editing and page-layout programs (with rights): the
//   connector's items copied into the program's folder, its older items
//   outdated;
// - the mail programs of 2004 and 2008 (without): the scripts copied into
//   one of the two script-menu folders of the user's documents;
// - the word processor, spreadsheet and presentation programs of 2004
//   (with rights): the macro files into the French or the English startup
//   folder of the suite; the word processor's also not current when an
//   installed file is older than the data folder's;
// - the programs of 2008 and 2011 (without): nothing written into the
//   host; the agent's setting «VisibleDans <identifier>» set, the agent
//   started so that it reads it, and the state is that setting.
//
// A row's class is IntegrationDeTable<its rank>, named as the table names it
// (IntegrationIllustratorCS2 …), so that each archives and reads back under
// its own class's name.
#include <cstddef>
#include <string>

#include "integration/trousse/IntegrationUtil.h"

namespace integ {

class IntegrationHoteDeTable : public IntegrationUtil {
public:
    enum class Famille { Copies, Courrier, Macros2004, Agent };
    struct Ligne {
        const char* classe;
        const char* nom;
        const char* identifiant;  // null: by creator
        const char* createur;     // null: by identifier
        const char* extension;
        int majeureMin, majeureMax;
        bool enRoot;
        Famille famille;
        int rang;  // within its family's own table
    };
    static constexpr std::size_t kNbLignes = 26;
    static const Ligne kLignes[kNbLignes];

    void Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                     std::optional<std::string>& versionInstallee) const override;
    std::string NomClasse() const override { return kLignes[monRang].classe; }
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationHoteDeTable>(*this); }

    // The description of a row; majors given (≥ 0) replace the row's (the
    // other page-layout program is one class for several versions).
    static IAIntegration IntegrationDeLigne(std::size_t rang, int majeureMin = -1, int majeureMax = -1);
    // The rank of the row of that class; kNbLignes when none.
    static std::size_t RangDeClasse(const std::string& classe);

    // The agent whose setting the programs of 2008 and 2011 read: its
    // preference domain and program (found by its signature 'TePa' among
    // the applications; none found: the domain «org.elvorin.AgentElvorin»
    // and no program).
    static std::string DomaineAgent();
    static std::string ProgrammeAgent();

protected:
    explicit IntegrationHoteDeTable(std::size_t rang) : monRang(rang) {}

private:
    void Configure(int majeureMin, int majeureMax);
    std::size_t monRang;
};

// One class per row, named by the table.
template <std::size_t Rang>
class IntegrationDeTable : public IntegrationHoteDeTable {
public:
    IntegrationDeTable() : IntegrationHoteDeTable(Rang) {}
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationDeTable>(*this); }
    static IAIntegration Integration() { return IntegrationDeLigne(Rang); }
    static IAIntegration IntegrationAvecVersionMajeureMinMax(int min, int max)
    {
        return IntegrationDeLigne(Rang, min, max);
    }
};

using IntegrationIllustratorCS2 = IntegrationDeTable<0>;
using IntegrationIllustratorCS3 = IntegrationDeTable<1>;
using IntegrationIllustratorCS4 = IntegrationDeTable<2>;
using IntegrationIllustratorCS5 = IntegrationDeTable<3>;
using IntegrationInCopyCS3 = IntegrationDeTable<4>;
using IntegrationInCopyCS4 = IntegrationDeTable<5>;
using IntegrationInCopyCS5 = IntegrationDeTable<6>;
using IntegrationInCopyCS5_5 = IntegrationDeTable<7>;
using IntegrationInDesignCS2 = IntegrationDeTable<8>;
using IntegrationInDesignCS3 = IntegrationDeTable<9>;
using IntegrationInDesignCS4 = IntegrationDeTable<10>;
using IntegrationInDesignCS5 = IntegrationDeTable<11>;
using IntegrationInDesignCS5_5 = IntegrationDeTable<12>;
using IntegrationQuarkXPress6 = IntegrationDeTable<13>;
using IntegrationEntourage2004 = IntegrationDeTable<14>;
using IntegrationEntourage2008 = IntegrationDeTable<15>;
using IntegrationExcel2004 = IntegrationDeTable<16>;
using IntegrationPowerPoint2004 = IntegrationDeTable<17>;
using IntegrationWord2004 = IntegrationDeTable<18>;
using IntegrationExcel2008 = IntegrationDeTable<19>;
using IntegrationPowerPoint2008 = IntegrationDeTable<20>;
using IntegrationWord2008 = IntegrationDeTable<21>;
using IntegrationExcel2011 = IntegrationDeTable<22>;
using IntegrationPowerPoint2011 = IntegrationDeTable<23>;
using IntegrationWord2011 = IntegrationDeTable<24>;
using IntegrationOutlook2011 = IntegrationDeTable<25>;

}  // namespace integ
