// Process entry: creates the main window and runs the frame loop.
int main()
{
    return 0;
}
