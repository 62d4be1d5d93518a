// What a task asks for. "Total" kinds count over the whole game, the plain kinds since the last main task.
#pragma once

namespace GameSim {

enum class TaskType {
    None,
    ArticleTotal,
    ArticleGet,
    FoodTotal,
    FoodGet,
    ReceivingCustomerTotal,
    ReceivingCustomer,
    AttractCustomerTotal,
    AttractCustomer,
    DisposeRubbishTotal,
    DisposeRubbish,
    EmployeeTotal,
    EmployeeGrade,
    EmployeeGet,
};

} // namespace GameSim
