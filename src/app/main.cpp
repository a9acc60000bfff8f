// Entry point of the main program.

#include "app/Q9Program.h"
#include "app/Q9StandardEdition.h"

int main(int argc, char* argv[])
{
    Q9StandardEdition edition;
    return runQ9Program(argc, argv, edition);
}
