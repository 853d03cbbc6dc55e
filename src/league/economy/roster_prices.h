#pragma once

namespace pennantry {

// What training and re-signing in season cost, by the player's value grade:
// 256 Bytes at 20, doubling each grade up to 16384 at 80; 0 for any other grade.
int TrainingPrice(int fv);

// The salary rise ($M) a re-signing is quoted, the same that Player::Resigned
// applies: 0 at 20 and 30, 1 at 40 and 50, 2 at 60 and 70, 3 at 80, else 0.
int ResignSalaryRise(int fv);

// A re-signing can go ahead when the balance covers the price and the payroll
// after the rise stays within the owner's budget (equal is allowed).
bool CanAffordResign(int balance, int price, int payroll, int rise, int payrollBudget);

}  // namespace pennantry
