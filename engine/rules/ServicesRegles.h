#pragma once
// The rules' answers to the services that the diagnostic builders call
// (ServicesReglesPhrase): the gender and number of a node as the first walk
// settles them, and the agreement services of the number checks (see
// ServicesRegles.cpp). The services the rules do not answer yet stay
// neutral.

// Installs the rules' services for the process (again after another record
// was installed).
void InstalleServicesRegles();

// Takes back what InstalleServicesRegles installed (the rules' services and
// the agreement services of the anaphora pass): they answer neutrally again
// until the next installation.
void RetireServicesRegles();
