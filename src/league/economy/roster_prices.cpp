#include "league/economy/roster_prices.h"

namespace pennantry {

namespace {
// Grades run 20 to 80 in steps of 10; anything else has no entry.
int GradeStep(int fv)
{
    if (fv < 20 || fv > 80 || fv % 10 != 0) {
        return -1;
    }
    return fv / 10 - 2;
}
}  // namespace

int TrainingPrice(int fv)
{
    const int step = GradeStep(fv);
    return step < 0 ? 0 : 256 << step;
}

int ResignSalaryRise(int fv)
{
    static constexpr int kRise[] = {0, 0, 1, 1, 2, 2, 3};
    const int step = GradeStep(fv);
    return step < 0 ? 0 : kRise[step];
}

bool CanAffordRosterMove(int balance, int price, int payroll, int addedSalary, int payrollBudget)
{
    return balance >= price && static_cast<long long>(payroll) + addedSalary <= payrollBudget;
}

}  // namespace pennantry
