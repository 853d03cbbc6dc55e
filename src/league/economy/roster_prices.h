#pragma once

namespace pennantry {

// What training and re-signing in season cost, by the player's value grade:
// 256 Bytes at 20, doubling each grade up to 16384 at 80; 0 for any other grade.
int TrainingPrice(int fv);

// The salary rise ($M) a re-signing is quoted, the same that Player::Resigned
// applies: 0 at 20 and 30, 1 at 40 and 50, 2 at 60 and 70, 3 at 80, else 0.
int ResignSalaryRise(int fv);

// A roster move (a signing, a re-signing) can go ahead when the balance covers
// its price and the payroll with `addedSalary` stays within the owner's budget
// (equal is allowed on both).
bool CanAffordRosterMove(int balance, int price, int payroll, int addedSalary, int payrollBudget);
// The same for a re-signing, whose salary rises by `rise`.
inline bool CanAffordResign(int balance, int price, int payroll, int rise, int payrollBudget)
{
    return CanAffordRosterMove(balance, price, payroll, rise, payrollBudget);
}

}  // namespace pennantry
