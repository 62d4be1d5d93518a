// The game-independent library.
