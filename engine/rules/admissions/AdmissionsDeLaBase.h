#pragma once
// The admission and attachment tests of the rule conditions whose steps are
// designed here, as one record the rule base installs at start-up
// (InstalleAdmissionsEnAttente, from InstalleBaseRegles). An entry left
// null keeps its waiting answer (AdmissionsEnAttente.h).

struct AdmissionsEnAttente;

const AdmissionsEnAttente* DonneAdmissionsDeLaBase();
