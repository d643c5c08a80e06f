int main() { return 0; }  // the runner lands with the headless session
